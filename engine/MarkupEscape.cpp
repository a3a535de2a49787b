/*
 * Escapes the titles and links written into pages. EscapeMarkup turns the four markup characters
 * into entities one byte at a time and copies every other byte unchanged. EscapeLink
 * percent-encodes "%", "#" and "?" first and then passes the result through EscapeMarkup. For
 * example, "a%&b" becomes "a%25&b" after the first step and "a%25&amp;b" after the second.
 */
#include "engine/MarkupEscape.h"

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string EscapeLink(std::string_view link) {
    std::string encoded;
    encoded.reserve(link.size());
    for (const char c : link) {
        switch (c) {
        case '%':
            encoded += "%25";
            break;
        case '#':
            encoded += "%23";
            break;
        case '?':
            encoded += "%3F";
            break;
        default:
            encoded += c;
        }
    }
    return EscapeMarkup(encoded);
}
