// Escaping of titles and links that pages and index pages receive.
#pragma once

#include <string>
#include <string_view>

/// "&", "<", ">" and the double quote as entities, every other byte unchanged.
std::string EscapeMarkup(std::string_view text);

/// A link to a file: "%", "#" and "?" percent-encoded so that the link reaches the file, then
/// escaped as EscapeMarkup() does.
std::string EscapeLink(std::string_view link);
