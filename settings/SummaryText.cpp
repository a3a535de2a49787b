// Filling the fixed summary sentences with values.
#include "settings/SummaryText.h"

#include "platform/CodePage.h"

namespace settings {

std::string FillSentence(const char* pattern, std::initializer_list<std::string> values) {
    const std::string text = CodePage::Text(pattern);
    std::string result;
    auto next = values.begin();
    size_t from = 0;
    // Values are appended, never searched again, so a "%s" inside a value stays as it is.
    for (size_t mark = CodePage::Find(text, "%"); mark != std::string::npos;
         mark = CodePage::Find(text, "%", from)) {
        const bool isMark =
            mark + 1 < text.size() && (text[mark + 1] == 's' || text[mark + 1] == 'd');
        if (!isMark || next == values.end()) {
            result.append(text, from, mark + 1 - from);
            from = mark + 1;
            continue;
        }
        result.append(text, from, mark - from);
        result += *next++;
        from = mark + 2;
    }
    result.append(text, from, std::string::npos);
    return result;
}

} // namespace settings
