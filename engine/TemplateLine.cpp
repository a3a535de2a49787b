/*
 * Reads template lines: substring tests, quoted attribute values, splitting a line around a
 * kOpener…kCloser marker, and replacing every occurrence of a text. All searching goes through
 * CodePage::Find.
 */
#include "engine/TemplateLine.h"

#include "platform/CodePage.h"

namespace tmpl {

bool Contains(std::string_view line, std::string_view text) {
    return CodePage::Find(line, text) != std::string_view::npos;
}

// Takes the text between name=" and the next quote: src="a.css" gives a.css. A missing name or a
// missing closing quote gives an empty string.
std::string Attribute(std::string_view line, std::string_view name) {
    std::string opener(name);
    opener += "=\"";
    const size_t start = CodePage::Find(line, opener);
    if (start == std::string_view::npos)
        return {};
    const size_t valueStart = start + opener.size();
    const size_t end = CodePage::Find(line, "\"", valueStart);
    if (end == std::string_view::npos)
        return {};
    return std::string(line.substr(valueStart, end - valueStart));
}

TagSplit SplitTag(std::string_view line) {
    TagSplit split;
    const size_t open = CodePage::Find(line, kOpener);
    // Without an opener, the whole line is the prefix and the suffix stays empty.
    if (open == std::string_view::npos) {
        split.prefix = line;
        return split;
    }
    split.prefix = line.substr(0, open);
    const size_t close = CodePage::Find(line, kCloser, open + kOpener.size());
    // An opener without a closer leaves the suffix empty, so everything after the opener is
    // dropped.
    if (close != std::string_view::npos)
        split.suffix = line.substr(close + kCloser.size());
    return split;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    size_t pos = 0;
    // An empty `from` ends the loop at once, which leaves the text unchanged.
    for (size_t hit = CodePage::Find(text, from); hit != std::string_view::npos && !from.empty();
         hit = CodePage::Find(text, from, pos)) {
        result.append(text.substr(pos, hit - pos));
        result.append(to);
        // The search resumes after the replaced text, so matches never overlap and inserted `to`
        // text is never searched again.
        pos = hit + from.size();
    }
    result.append(text.substr(pos));
    return result;
}

} // namespace tmpl
