// Index template reading: configuration lines at the top, loop blocks in the body.
#include "engine/IndexTemplate.h"

#include "engine/TemplateLine.h"
#include "platform/CodePage.h"

namespace {

// Only the unbroken run of lines holding this text at the top of a template is treated as
// configuration.
constexpr std::string_view kConfigLine = "<MERLAX type=\"config\"";
constexpr std::string_view kSys = "type=\"sys\"";

// The three texts may appear anywhere in the line and in any order.
bool IsSysTag(std::string_view line, std::string_view id) {
    return tmpl::Contains(line, tmpl::kOpener) && tmpl::Contains(line, kSys) &&
           tmpl::Contains(line, id);
}

// DirBegin, DirEnd and File, each minus one, index ReadTreeLoop's texts in the order of
// IndexTreeTexts' fields.
enum class SubBlock { None, DirBegin, DirEnd, File };

SubBlock SubBlockStart(std::string_view line) {
    if (!tmpl::Contains(line, tmpl::kOpener) || !tmpl::Contains(line, kSys))
        return SubBlock::None;
    if (tmpl::Contains(line, "id=\"whendirbegin\""))
        return SubBlock::DirBegin;
    if (tmpl::Contains(line, "id=\"whendirend\""))
        return SubBlock::DirEnd;
    if (tmpl::Contains(line, "id=\"whenfile\""))
        return SubBlock::File;
    return SubBlock::None;
}

std::string_view SubBlockEnd(SubBlock block) {
    switch (block) {
    case SubBlock::DirBegin:
        return "</MERLAX type=\"sys\" id=\"whendirbegin\">";
    case SubBlock::DirEnd:
        return "</MERLAX type=\"sys\" id=\"whendirend\">";
    default:
        // File falls here. ReadTreeLoop never asks with None.
        return "</MERLAX type=\"sys\" id=\"whenfile\">";
    }
}

// Only the exact empty-tag form is replaced. The markers are the slots that MarkerText fills for
// each folder.
std::string FolderMarkers(std::string_view text) {
    std::string result = tmpl::ReplaceAll(text, "<MERLAX type=\"sys\" id=\"dirpos\"></MERLAX>",
                                          index_marker::kPosition);
    result = tmpl::ReplaceAll(result, "<MERLAX type=\"sys\" id=\"dirurl\"></MERLAX>",
                              index_marker::kLink);
    return tmpl::ReplaceAll(result, "<MERLAX type=\"sys\" id=\"dirtitle\"></MERLAX>",
                            index_marker::kTitle);
}

std::string FileMarkers(std::string_view text) {
    const std::string result = tmpl::ReplaceAll(
        text, "<MERLAX type=\"sys\" id=\"indextitle\"></MERLAX>", index_marker::kTitle);
    return tmpl::ReplaceAll(result, "<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>",
                            index_marker::kLink);
}

} // namespace

// Any pending line from an earlier template is dropped.
bool IndexTemplate::Open(const std::string& path) {
    m_hasPending = false;
    m_pending.clear();
    return m_input.Open(path);
}

void IndexTemplate::ApplyConfigLine(std::string_view line, IndexSwitches& switches,
                                    std::string& indexPath) {
    // A single line sets at most one of these two switches. Switches are only ever turned on, and
    // a checksuffix line is checked on its own.
    if (tmpl::Contains(line, "id=\"useabslink\"></MERLAX>"))
        switches.absoluteLinks = true;
    else if (tmpl::Contains(line, "id=\"settreemode\"></MERLAX>"))
        switches.treeMode = true;
    if (!tmpl::Contains(line, "id=\"checksuffix\""))
        return;
    // For example, "index" becomes "index.htm" while "index.html" stays as it is. A mixed-case
    // ending such as ".Xml" gets a second suffix.
    if (tmpl::Contains(line, "suffixtype=\"xml\"")) {
        if (!indexPath.ends_with(".xml") && !indexPath.ends_with(".XML"))
            indexPath += ".xml";
    } else if (!indexPath.ends_with(".htm") && !indexPath.ends_with(".HTM") &&
               !indexPath.ends_with(".html") && !indexPath.ends_with(".HTML")) {
        indexPath += ".htm";
    }
}

void IndexTemplate::ReadConfiguration(IndexSwitches& switches, std::string& indexPath) {
    std::string line;
    while (m_input.ReadLine(line)) {
        // The first non-configuration line is held back, so NextLine hands it out and no body line
        // is lost.
        if (!tmpl::Contains(line, kConfigLine)) {
            m_pending = std::move(line);
            m_hasPending = true;
            return;
        }
        ApplyConfigLine(line, switches, indexPath);
    }
    m_pending.clear();
    m_hasPending = true;
}

bool IndexTemplate::NextLine(std::string& line) {
    // The held line is handed out exactly once.
    if (m_hasPending) {
        m_hasPending = false;
        line = std::move(m_pending);
        return true;
    }
    return m_input.ReadLine(line);
}

bool IndexTemplate::IsIndexLoopStart(std::string_view line) {
    return IsSysTag(line, "id=\"indexloop\"");
}

bool IndexTemplate::IsTreeLoopStart(std::string_view line) {
    return IsSysTag(line, "id=\"treeloop\"");
}

std::string IndexTemplate::EntryLine(std::string_view line) {
    std::string entry;
    // A plain line is copied with its line end. A sys line that is neither indexurl nor indextitle
    // adds nothing.
    if (!tmpl::Contains(line, tmpl::kOpener) || !tmpl::Contains(line, kSys)) {
        entry.append(line);
        entry += "\r\n";
        return entry;
    }
    std::string_view marker;
    if (tmpl::Contains(line, "id=\"indexurl\""))
        marker = index_marker::kListLink;
    else if (tmpl::Contains(line, "id=\"indextitle\""))
        marker = index_marker::kListTitle;
    else
        return entry;
    // The text before the first opener is kept and the tag becomes a marker. No line end is added,
    // so the rest runs on into the next entry line.
    entry.append(line.substr(0, CodePage::Find(line, tmpl::kOpener)));
    entry.append(marker);
    // The first closer of the whole line, wherever it stands.
    const size_t close = CodePage::Find(line, tmpl::kCloser);
    // If there is no closer, only the prefix and the marker remain.
    if (close != std::string_view::npos)
        entry.append(line.substr(close + tmpl::kCloser.size()));
    return entry;
}

std::string IndexTemplate::ReadIndexLoop() {
    std::string entry;
    std::string line;
    while (NextLine(line)) {
        // The end line is used up and adds nothing to the entry.
        if (tmpl::Contains(line, "</MERLAX") && tmpl::Contains(line, kSys) &&
            tmpl::Contains(line, "id=\"indexloop\""))
            break;
        entry += EntryLine(line);
    }
    return entry;
}

IndexTreeTexts IndexTemplate::ReadTreeLoop() {
    std::string texts[3];
    std::string line;
    while (NextLine(line)) {
        // A tree loop ends only on this exact closing text.
        if (tmpl::Contains(line, "</MERLAX type=\"sys\" id=\"treeloop\">"))
            break;
        const SubBlock block = SubBlockStart(line);
        // Lines outside any sub-block are dropped.
        if (block == SubBlock::None)
            continue;
        // A sub-block that appears more than once adds to the same text.
        std::string& text = texts[static_cast<int>(block) - 1];
        const std::string_view end = SubBlockEnd(block);
        // If the template ends inside a sub-block, that block takes the rest of it. The outer loop
        // then ends too, because NextLine keeps returning false.
        while (NextLine(line) && !tmpl::Contains(line, end)) {
            text += line;
            text += "\r\n";
        }
    }
    // Value tags become markers only after all the text has been collected, so a tag split across
    // lines is not replaced.
    return {FolderMarkers(texts[0]), FolderMarkers(texts[1]), FileMarkers(texts[2])};
}
