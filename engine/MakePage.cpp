// CPageMaker::MakePage: one text into one page through a page template.
#include "engine/PageMaker.h"

#include "engine/FileNode.h"
#include "engine/MarkupEscape.h"
#include "engine/PageTextWriter.h"
#include "engine/TemplateLine.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/InputFile.h"
#include "platform/MessageSink.h"
#include "platform/OutputFile.h"

namespace {

// Gives "#" when there is no neighbour or it is not a page record, such as a folder or end record.
// Otherwise it joins the neighbour's output folder and name and escapes them as a link.
std::string NeighbourLink(const FileNode* neighbour) {
    if (!neighbour || neighbour->kind != kNodePage)
        return "#";
    return EscapeLink(neighbour->dstDir + neighbour->dstName);
}

// Turns the two-character texts backslash-r and backslash-n of a listsep value into real carriage
// return and line feed, so "\r\n" written in the template gives a CRLF separator.
std::string Unescape(std::string_view separator) {
    return tmpl::ReplaceAll(tmpl::ReplaceAll(separator, "\\r", "\r"), "\\n", "\n");
}

// Holds what config tag lines set while the template is read. Each change lasts for the rest of
// the page, so a config line only affects text tags that come after it.
struct PageState {
    bool markup = true;
    bool symbols = false;
    std::string separator;
};

// Copies all the source text that remains between the tag's prefix and suffix. Whole lines come
// from ReadLines. When it yields nothing, ReadLinePiece gives part of a longer line, and lineEnded
// says whether that part finished the line. The loop stops only when neither call yields more.
// MakePage later tells a read error from the end of the file through source.Failed().
void WriteText(std::string_view line, const PageState& state, InputFile& source, OutputFile& page) {
    const tmpl::TagSplit tag = tmpl::SplitTag(line);
    const bool everyLine = tmpl::Contains(line, "gird=\"everyline\"");
    PageTextWriter text(page, state.markup, state.symbols, state.separator,
                        everyLine ? tag.prefix : std::string_view());
    text.WriteRaw(tag.prefix);
    std::string_view piece;
    bool lineEnded = false;
    for (;;) {
        if (source.ReadLines(piece))
            text.WriteLines(piece);
        else if (source.ReadLinePiece(piece, lineEnded))
            text.WriteLinePiece(piece, lineEnded);
        else
            break;
    }
    text.WriteRaw(tag.suffix);
}

// Config attributes are read first and may share a line with a sys tag. A line that is not
// type="sys" writes nothing here, so MakePage then writes only the line break for it.
void WriteTagLine(std::string_view line, const FileNode& entry, PageState& state, InputFile& source,
                  OutputFile& page) {
    if (tmpl::Contains(line, "type=\"config\"")) {
        if (tmpl::Contains(line, "id=\"listsep\""))
            state.separator = Unescape(tmpl::Attribute(line, "content"));
        if (tmpl::Contains(line, "id=\"dissp\""))
            state.markup = false;
        if (tmpl::Contains(line, "id=\"ensymbol\""))
            state.symbols = true;
    }
    if (!tmpl::Contains(line, "type=\"sys\""))
        return;
    if (tmpl::Contains(line, "id=\"text\"")) {
        WriteText(line, state, source, page);
        return;
    }
    std::string value;
    // Title, preurl and nexturl are tried in that order. A sys tag with any other id writes
    // nothing at all, not even its prefix and suffix.
    if (tmpl::Contains(line, "id=\"title\""))
        value = EscapeMarkup(entry.title);
    else if (tmpl::Contains(line, "id=\"preurl\""))
        value = NeighbourLink(entry.prev);
    else if (tmpl::Contains(line, "id=\"nexturl\""))
        value = NeighbourLink(entry.next);
    else
        return;
    const tmpl::TagSplit tag = tmpl::SplitTag(line);
    page.Write(tag.prefix);
    page.Write(value);
    page.Write(tag.suffix);
}

} // namespace

int CPageMaker::MakePage(const std::string& templatePath, const FileNode& entry,
                         const std::string& sourceFolder, const std::string& outputFolder,
                         const std::string& lineSeparator) {
    const std::string sourcePath = sourceFolder + entry.srcDir + entry.srcName;
    const std::string pagePath = outputFolder + entry.dstDir + entry.dstName;
    InputFile pageTemplate;
    // The files are opened in this order, so no output file is created when either input fails to
    // open. Each failure shows a message naming the path and returns 0.
    if (!pageTemplate.Open(templatePath)) {
        ShowMessage(CodePage::Text("不能打开文件") + templatePath, CodePage::Text("打开文件出错"));
        return 0;
    }
    InputFile source;
    if (!source.Open(sourcePath)) {
        ShowMessage(CodePage::Text("不能打开文件") + sourcePath, CodePage::Text("打开文件出错"));
        return 0;
    }
    OutputFile page;
    if (!page.Create(pagePath)) {
        ShowMessage(CodePage::Text("不能建立文件") + pagePath, CodePage::Text("建立文件出错"));
        return 0;
    }

    PageState state;
    state.separator = lineSeparator;
    std::string line;
    // Every template line is followed by CRLF whatever its own ending was, so a tag line's
    // replacement is also followed by a CRLF.
    while (pageTemplate.ReadLine(line)) {
        if (tmpl::Contains(line, tmpl::kOpener))
            WriteTagLine(line, entry, state, source, page);
        else
            page.Write(line);
        page.Write("\r\n");
    }

    // A page cut short by a full disk or a failing read is worse than none: it would pass
    // for the whole text.
    const bool readFailed = pageTemplate.Failed() || source.Failed();
    // Close runs first, so the page is closed before it is deleted. A read failure is reported in
    // place of a write failure, and the template is named before the source when both failed.
    if (!page.Close() || readFailed) {
        FileSystem::DeleteFile(pagePath);
        if (readFailed)
            ShowMessage(CodePage::Text("不能读取文件") +
                            (pageTemplate.Failed() ? templatePath : sourcePath),
                        CodePage::Text("打开文件出错"));
        else
            ShowMessage(CodePage::Text("不能写入文件") + pagePath, CodePage::Text("建立文件出错"));
        return 0;
    }
    // Reached only when all three files opened, both reads ended without failure and the page
    // closed.
    return 1;
}
