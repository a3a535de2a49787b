// CPageMaker::ApplyOptions: a style's option-aware templates rewritten from its option set.
#include "engine/PageMaker.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "engine/OptionBlock.h"
#include "engine/PathGuard.h"
#include "engine/TemplateLine.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/InputFile.h"
#include "platform/MessageSink.h"

#include <string>

using options::OptionAction;
using options::OptionBlock;

namespace {

// A lookup marker standing in for a path names no file. The original platform cannot
// create such names; here they would become stray files in the program folder.
bool IsMarker(const std::string& path) {
    return path == INI_NOT_LOADED || path == INI_NOT_FOUND;
}

// Copies template lines to the output and replaces each option block, from a start-text line to an
// end-text line, as its action says. Values come from the option set; the description is read only
// for titles. One rewriter serves every template of ApplyOptions, so the description is read at
// most once per run.
class TemplateRewriter {
public:
    TemplateRewriter(const CIniFile& values, const std::string& descriptionPath)
        : m_values(values), m_descriptionPath(descriptionPath) {}

    // Works line by line until ReadLine fails. A block's end line is never written: SkipBlock and
    // CopyBlock both consume it. The caller checks the source for read errors.
    void Rewrite(InputFile& source, AtomicFile& output) {
        std::string line;
        while (source.ReadLine(line)) {
            if (!tmpl::Contains(line, options::kStartText)) {
                WriteLine(output, line);
                continue;
            }
            const OptionBlock block = options::ReadStartLine(line);
            // A block the option set hides vanishes with its whole body.
            if (!options::IsShown(block, m_values)) {
                SkipBlock(source);
                continue;
            }
            switch (block.action) {
            case OptionAction::ShowThis:
                CopyBlock(source, output);
                break;
            case OptionAction::ShowHtmlTag:
                WriteFontBlock(block, source, output);
                break;
            case OptionAction::None:
                // The start line alone goes; what follows is read as ordinary lines.
                if (!options::KeepsLinesWithoutAction(block.kind))
                    SkipBlock(source);
                break;
            // The body is replaced by one computed line, and the block's own lines are dropped.
            default:
                WriteLine(output, ValueLine(block));
                SkipBlock(source);
                break;
            }
        }
    }

private:
    // Each line ends in "\r\n", whatever ending the source line had.
    static void WriteLine(AtomicFile& output, std::string_view line) {
        output.Write(line);
        output.Write("\r\n");
    }

    // Stops after the first line holding the end text, or at the end of the file. A start text met
    // on the way is not counted, so the first end text closes the block.
    static void SkipBlock(InputFile& source) {
        std::string line;
        while (source.ReadLine(line) && !tmpl::Contains(line, options::kEndText)) {
        }
    }

    static void CopyBlock(InputFile& source, AtomicFile& output) {
        std::string line;
        while (source.ReadLine(line) && !tmpl::Contains(line, options::kEndText))
            WriteLine(output, line);
    }

    std::string Value(const OptionBlock& block, const char* key) const {
        return m_values.GetValue(block.section, key);
    }

    // Text areas store line breaks as grave accents.
    static std::string Lines(const std::string& text) {
        return tmpl::ReplaceAll(text, "`", "\r\n");
    }

    // Maps the action to the stored key. A select's show text is written as stored, while other
    // show, edit and text values get their accents turned back into line breaks. A colour's digits
    // are stored without "#", so ShowFile adds it for a colour option.
    std::string ValueLine(const OptionBlock& block) {
        switch (block.action) {
        case OptionAction::ShowDisplay:
            if (block.kind == options::OptionKind::Select)
                return Value(block, "show");
            return Lines(Value(block, "show"));
        case OptionAction::ShowEdit:
            return Lines(Value(block, "edit"));
        case OptionAction::ShowText:
            return Lines(Value(block, "text"));
        case OptionAction::ShowFile:
            if (block.kind == options::OptionKind::Color)
                return "#" + Value(block, "color");
            return Value(block, "filename");
        case OptionAction::ShowCheckedId:
            return Value(block, "select");
        case OptionAction::ShowTitle:
            // The chosen entry's number picks the title key: with "select" at "2" the key "title2"
            // is read from the block's section in the description.
            return Description().GetValue(block.section, "title" + Value(block, "select"));
        case OptionAction::ShowHtml:
            // With face "Arial", size "3" and color "#000000" this gives face="Arial" size="3"
            // color="#000000".
            return "face=\"" + Value(block, "face") + "\" size=\"" + Value(block, "size") +
                   "\" color=\"" + Value(block, "color") + "\"";
        case OptionAction::ShowCss:
            return "font-family:" + Value(block, "face") + "; font-size:" + Value(block, "size") +
                   "; color:" + Value(block, "color") + ";";
        default:
            return {};
        }
    }

    // The closing tags come in reverse order so that they nest: with both flags set the body sits
    // between <FONT ...><U><EM> and </EM></U></FONT>.
    void WriteFontBlock(const OptionBlock& block, InputFile& source, AtomicFile& output) {
        // As in IsFlagSet, only "TRUE" counts as set.
        const bool underline = Value(block, "underline") == "TRUE";
        const bool italic = Value(block, "italic") == "TRUE";
        std::string opening = "<FONT face=\"" + Value(block, "face") + "\" size=\"" +
                              Value(block, "size") + "\" color=\"" + Value(block, "color") + "\">";
        if (underline)
            opening += "<U>";
        if (italic)
            opening += "<EM>";
        WriteLine(output, opening);
        CopyBlock(source, output);
        std::string closing;
        if (italic)
            closing += "</EM>";
        if (underline)
            closing += "</U>";
        closing += "</FONT>";
        WriteLine(output, closing);
    }

    // Read on first need only: most templates never ask for a title.
    const CIniFile& Description() {
        // The flag is set whatever Load returns, so a description that fails to load is not read
        // again.
        if (!m_descriptionLoaded) {
            m_description.Load(m_descriptionPath);
            m_descriptionLoaded = true;
        }
        return m_description;
    }

    const CIniFile& m_values;
    std::string m_descriptionPath;
    CIniFile m_description;
    bool m_descriptionLoaded = false;
};

} // namespace

// The setup file names the template count, the description file and the option set. Each template
// k is rewritten into output k, for k from 1 to the count. The first template that cannot be
// opened, written or committed ends the run; outputs committed before it stay.
void CPageMaker::ApplyOptions(const std::string& styleSetupFile) {
    CIniFile setup;
    setup.Load(styleSetupFile);
    int count = 0;
    config::ScanInteger(setup.GetValue(config::kSetOpt, config::kBeSetFileCount), count);
    const std::string descriptionPath = setup.GetValue(config::kFile, config::kOptionSet);
    CIniFile values;
    values.Load(setup.GetValue(config::kFile, config::kDefaultOptionSet));

    TemplateRewriter rewriter(values, descriptionPath);
    for (int k = 1; k <= count; ++k) {
        const std::string templatePath =
            setup.GetValue(config::kSetOpt, config::NumberedKey(config::kSetFileKey, k));
        const std::string outputPath =
            setup.GetValue(config::kSetOpt, config::NumberedKey(config::kOutFileKey, k));
        InputFile source;
        // A missing or unreadable template ends the whole run, not only its own step.
        if (IsMarker(templatePath) || !source.Open(templatePath))
            return;
        // Written beside the target and renamed over it, so an output that is its own
        // template is read whole before it changes, and a failure leaves the old file.
        // A style names its outputs inside the program folder; anywhere else it could
        // overwrite any file of the user's with text of its own choosing.
        if (path_guard::LeavesItsFolder(outputPath)) {
            ShowMessage(CodePage::Text("风格文件路径超出程序文件夹，已拒绝: ") + outputPath,
                        CodePage::Text("风格文件出错"), MessageKind::Warning);
            return;
        }
        AtomicFile output;
        if (IsMarker(outputPath) || !output.Create(outputPath))
            return;
        rewriter.Rewrite(source, output);
        // Read before Close. After a read or commit failure the templates that follow are not
        // processed.
        const bool readFailed = source.Failed();
        source.Close();
        if (readFailed || !output.Commit())
            return;
    }
}
