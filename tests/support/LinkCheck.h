// The file links of a generated page or index page, for checking that they lead somewhere.
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace testing_support {

/// "%25", "%23", "%3F" and the like back to their bytes.
inline std::string PercentDecoded(const std::string& link) {
    std::string decoded;
    for (size_t i = 0; i < link.size(); ++i) {
        if (link[i] == '%' && i + 2 < link.size()) {
            decoded += static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += link[i];
        }
    }
    return decoded;
}

/// The targets of the href attributes that name files: relative, without a scheme and not
/// the "#" of a missing neighbour; decoded, without a fragment.
inline std::vector<std::string> FileLinks(const std::string& text) {
    static const std::regex href("href=\"([^\"]*)\"");
    std::vector<std::string> links;
    for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it) {
        const std::string link = (*it)[1];
        if (link.empty() || link[0] == '#' || link.find(':') != std::string::npos)
            continue;
        links.push_back(PercentDecoded(link.substr(0, link.find('#'))));
    }
    return links;
}

} // namespace testing_support
