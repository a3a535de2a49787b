// Every shipped style and index style checked by real clients: the pages and index pages that
// merlax-batch makes of the samples, with every option at its default and at each other
// value, are well-formed XML (xmllint; the XSLT sheet included and applied by xsltproc) or HTML
// without errors (tidy), link only to generated files, and change as the option says.
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "support/LinkCheck.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sys/wait.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const char* const kPackageEntries[] = {"setup.ini", "styles", "indexstyles", "settings", "samples"};

std::string Utf8(const std::string& gbk) {
    const CodePageScope gbkScope(Encoding::Gbk);
    std::string utf8;
    EXPECT_TRUE(CodePage::ToUtf8(gbk, utf8)) << "not GBK";
    return utf8;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct ToolResult {
    int status;
    std::string output; ///< Standard output and standard error together.
};

ToolResult RunTool(const std::string& command) {
    const std::string log = fs::current_path().string() + "/tool.log";
    const int raw = std::system((command + " >" + Quoted(log) + " 2>&1 </dev/null").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(log)};
}

bool ToolInstalled(const char* name) {
    return RunTool(std::string("command -v ") + name).status == 0;
}

// One shipped style: a page style (type and position in its list) or an index style (entry of
// the index style list, shown with the first HTML style's pages).
struct ShippedStyle {
    std::string name; ///< The style's folder, e.g. "book".
    std::string setupFile;
    std::string type; ///< "HTML" or "XML"; index styles make HTML.
    int position;     ///< 0-based in its list.
    bool indexOnly;
};

void PrintTo(const ShippedStyle& style, std::ostream* out) {
    *out << style.setupFile;
}

std::vector<ShippedStyle> ShippedStyles() {
    const std::string bin = std::string(MERLAX_BIN_DIR) + "/";
    CIniFile setup;
    setup.Load(bin + config::kSetupFile);
    CIniFile index;
    index.Load(bin + setup.GetValue(config::kGlobe, config::kStyleIndex));
    std::vector<ShippedStyle> styles;
    const auto add = [&](const std::string& file, const std::string& type, int n, bool only) {
        styles.push_back({fs::path(file).parent_path().filename().string(), file, type, n, only});
    };
    for (const char* type : {config::kTypeHtml, config::kTypeXml}) {
        const char* countKey =
            type == std::string(config::kTypeHtml) ? config::kHtmlCount : config::kXmlCount;
        const int count = std::atoi(index.GetValue(config::kGlobe, countKey).c_str());
        for (int n = 0; n < count; ++n)
            add(index.GetValue(type, config::NumberedKey(config::kFileKey, n)), type, n, false);
    }
    CIniFile list;
    list.Load(bin + setup.GetValue(config::kGlobe, config::kIndexFile));
    const int count = std::atoi(list.GetKeyValue(config::kCount).c_str());
    for (int n = 1; n <= count; ++n)
        add(list.GetKeyValue(config::NumberedKey(config::kFileKey, n)), config::kTypeHtml, n - 1,
            true);
    return styles;
}

// Where an expected text is looked for.
enum class Where {
    Page,      ///< The page of the sample kitchen.txt, which holds "<", ">", "&" and blanks.
    Index,     ///< The index page of the run.
    PageView,  ///< What the XSLT sheet makes of the page of an XML style.
    IndexView, ///< What the XSLT sheet makes of an XML index.
    Folders,   ///< An index made of a list with folder records, as the wizard makes one.
    Anywhere,  ///< Any generated file.
};

// What one option value must do to the output (texts in UTF-8, as the files show them).
struct Expectation {
    Where where;
    std::string present;
    std::string absent;
};

// Choice options of every shipped style, by "style/setN=value".
const std::map<std::string, Expectation>& ChoiceExpectations() {
    static const std::map<std::string, Expectation> table = {
        {"book/set1=1", {Where::Page, "\r\npaper\r\n", ""}},
        {"book/set1=2", {Where::Page, "\r\nwhite\r\n", "\r\npaper\r\n"}},
        {"book/set1=3", {Where::Page, "\r\ngreen\r\n", "\r\npaper\r\n"}},
        {"book/set3=0", {Where::Page, "--text-size: 16px;", ""}},
        {"book/set3=1", {Where::Page, "--text-size: 18px;", ""}},
        {"book/set3=2", {Where::Page, "--text-size: 20px;", ""}},
        {"book/set3=3", {Where::Page, "--text-size: 23px;", ""}},
        {"book/set4=0", {Where::Page, "--leading: 1.65;", ""}},
        {"book/set4=1", {Where::Page, "--leading: 1.9;", ""}},
        {"book/set4=2", {Where::Page, "--leading: 2.2;", ""}},
        {"book/set5=1", {Where::Page, "\r\nindent\r\n", ""}},
        {"book/set5=0", {Where::Page, "", "\r\nindent\r\n"}},
        {"book/set6=0", {Where::Page, "&nbsp;", "\r\nwrap\r\n"}},
        {"book/set6=1", {Where::Page, "\r\nwrap\r\n", "&nbsp;"}},
        {"book/set7=1", {Where::Page, "\r\nfirst-heading\r\n", "<h1>"}},
        {"book/set7=2", {Where::Page, "<h1>Kitchen</h1>", "\r\nfirst-heading\r\n"}},
        {"book/set8=1", {Where::Page, "<a class=\"toc\" href=\"index.htm\">目录</a>", ""}},
        {"book/set8=0", {Where::Page, "", "class=\"toc\""}},
        {"book/set9=0", {Where::Index, "<h1>\r\n目录\r\n</h1>", ""}},
        {"book/set9=1", {Where::Index, "<h1>\r\n目次\r\n</h1>", ""}},
        {"book/set9=2", {Where::Index, "<h1>\r\n章节\r\n</h1>", ""}},
        {"book/set10=", {Where::Anywhere, "", "<footer"}},
        {"classic/set1=1", {Where::Page, "\r\nframe-double\r\n", ""}},
        {"classic/set1=2", {Where::Page, "\r\nframe-single\r\n", ""}},
        {"classic/set1=3", {Where::Page, "", "frame-"}},
        {"classic/set4=0", {Where::Page, "", "\r\nvertical\r\n"}},
        {"classic/set4=1", {Where::Page, "\r\nvertical\r\n", ""}},
        {"classic/set5=1", {Where::Page, "\r\nfirst-heading\r\n", "<h1>"}},
        {"classic/set5=2", {Where::Page, "<h1>Kitchen</h1>", "\r\nfirst-heading\r\n"}},
        {"classic/set6=1", {Where::Page, "<header class=\"running\">Kitchen</header>", ""}},
        {"classic/set6=0", {Where::Page, "", "class=\"running\""}},
        {"night/set1=1", {Where::Page, "\r\nink\r\n", ""}},
        {"night/set1=2", {Where::Page, "\r\nslate\r\n", "\r\nink\r\n"}},
        {"night/set1=3", {Where::Page, "\r\number\r\n", "\r\nink\r\n"}},
        {"night/set3=0", {Where::Page, "\r\nsans\r\n", ""}},
        {"night/set3=1", {Where::Page, "\r\nsong\r\n", "\r\nsans\r\n"}},
        {"night/set3=2", {Where::Page, "\r\nkai\r\n", "\r\nsans\r\n"}},
        {"night/set4=0", {Where::Page, "--text-size: 16px;", ""}},
        {"night/set4=1", {Where::Page, "--text-size: 18px;", ""}},
        {"night/set4=2", {Where::Page, "--text-size: 20px;", ""}},
        {"night/set4=3", {Where::Page, "--text-size: 23px;", ""}},
        {"night/set5=1", {Where::Page, "\r\nfirst-heading\r\n", "<h1>"}},
        {"night/set5=2", {Where::Page, "<h1>Kitchen</h1>", "\r\nfirst-heading\r\n"}},
        {"night/set6=1", {Where::Page, "\r\nfixed-nav\r\n", ""}},
        {"night/set6=0", {Where::Page, "", "fixed-nav"}},
        {"night/set7=", {Where::Anywhere, "", "<footer"}},
        {"xmldoc/set1=1", {Where::PageView, "class=\"xmldoc paper medium\"", ""}},
        {"xmldoc/set1=2", {Where::PageView, "class=\"xmldoc night medium\"", ""}},
        {"xmldoc/set3=0", {Where::PageView, "class=\"xmldoc paper small\"", ""}},
        {"xmldoc/set3=1", {Where::PageView, "class=\"xmldoc paper medium\"", ""}},
        {"xmldoc/set3=2", {Where::PageView, "class=\"xmldoc paper large\"", ""}},
        {"xmldoc/set4=1", {Where::PageView, "&lt;b&gt;stir", "≮"}},
        {"xmldoc/set4=0", {Where::PageView, "≮b≯stir", ""}},
        {"xmldoc/set5=1", {Where::PageView, "<nav class=\"nav nav-top\">", ""}},
        {"xmldoc/set5=0", {Where::PageView, "", "<nav"}},
        {"xmldoc/set6=0", {Where::Page, "<link rel=\"index\" href=\"index.htm\">", ""}},
        {"xmldoc/set6=1", {Where::IndexView, "<ol class=\"toc\">", ""}},
        {"xmldoc/set7=", {Where::PageView, "", "<footer"}},
        {"list/set1=1", {Where::Index, "\r\nbook\r\n", ""}},
        {"list/set1=2", {Where::Index, "\r\nclassic\r\n", "\r\nbook\r\n"}},
        {"list/set1=3", {Where::Index, "\r\nnight\r\n", "\r\nbook\r\n"}},
        {"list/set2=", {Where::Index, "<title>\r\n目录\r\n</title>", "<h1>"}},
        {"list/set3=1", {Where::Index, "\r\nnumbered\r\n", ""}},
        {"list/set3=0", {Where::Index, "", "numbered"}},
        {"list/set4=0", {Where::Index, "", "two-columns"}},
        {"list/set4=1", {Where::Index, "\r\ntwo-columns\r\n", ""}},
        {"tree/set1=1", {Where::Folders, "\r\nbook\r\n", ""}},
        {"tree/set1=2", {Where::Folders, "\r\nclassic\r\n", "\r\nbook\r\n"}},
        {"tree/set1=3", {Where::Folders, "\r\nnight\r\n", "\r\nbook\r\n"}},
        {"tree/set2=", {Where::Index, "<title>\r\n目录\r\n</title>", "<h1>"}},
        {"tree/set3=1", {Where::Folders, "<details open>", ""}},
        {"tree/set3=0", {Where::Folders, "<li class=\"folder\"><details>", "<details open>"}},
    };
    return table;
}

// One value of one option: the keys written into the option set file.
struct Variant {
    std::string section;
    std::map<std::string, std::string> values;
    std::string label; ///< "style/setN=value", the key of the table of choice options.
    bool isDefault;
    bool hasExpectation;
    Expectation expected;
};

// Test values of the options that take free text (UTF-8).
const char kEditValue[] = "自定义文字 Custom";
const char kTextareaValue[] = "第一行`第二行";
const char kFileValue[] = "pictures/paper.jpg";
const char kColorValue[] = "123ABC";
const char kFontFace[] = "Test Face";

// Every value of every option of a style, with the show text the option dialog would store:
// each choice of a radio, checkbox or select option, a test value for the others and also the
// empty value where the default is not empty.
std::vector<Variant> VariantsOf(const ShippedStyle& style, const std::string& home) {
    CIniFile setup;
    setup.Load(home + style.setupFile);
    CIniFile description;
    description.Load(home + setup.GetValue(config::kFile, config::kOptionSet));
    CIniFile defaults;
    defaults.Load(home + setup.GetValue(config::kFile, config::kDefaultOptionSet));
    const int count = std::atoi(defaults.GetValue(config::kGlobe, "optionscount").c_str());
    std::vector<Variant> variants;
    for (int n = 1; n <= count; ++n) {
        const std::string section = config::NumberedKey("set%d", n);
        const char* s = section.c_str();
        const std::string type = defaults.GetValue(s, "type");
        const auto desc = [&](const std::string& key) { return description.GetValue(s, key); };
        // A choice is looked up in the table; a typed value brings its own expectation.
        const auto add = [&](const std::string& key, const std::string& value,
                             const std::string& show, const std::string& label) -> Variant& {
            const std::string name = style.name + "/" + section + "=" + label;
            const auto found = ChoiceExpectations().find(name);
            variants.push_back(
                {section,
                 {{key, value}, {"show", Gbk(show)}},
                 name,
                 defaults.GetValue(s, key) == value,
                 found != ChoiceExpectations().end(),
                 found != ChoiceExpectations().end() ? found->second : Expectation{}});
            return variants.back();
        };
        const auto choice = [&](const char* key, int k) {
            const std::string number = std::to_string(k);
            Variant& v = add(key, number, Utf8(desc("show" + number)), number);
            if (!v.hasExpectation)
                ADD_FAILURE() << "no expectation for " << v.label;
        };
        if (type == "radio") {
            for (int k = 1; k <= std::atoi(desc("radcount").c_str()); ++k)
                choice("checked", k);
        } else if (type == "checkbox") {
            for (int k : {1, 0})
                choice("checked", k);
        } else if (type == "select") {
            for (int k = 0; k < std::atoi(desc("selcount").c_str()); ++k)
                choice("select", k);
        } else if (type == "color") {
            Variant& v = add("color", kColorValue,
                             Utf8(desc("show1")) + "#" + kColorValue + Utf8(desc("show2")), "*");
            v.hasExpectation = true;
            v.expected = {Where::Anywhere, std::string("#") + kColorValue, ""};
        } else if (type == "font") {
            Variant& v = add("face", kFontFace, "", "*");
            v.values = {{"face", kFontFace},
                        {"color", "#123456"},
                        {"size", "150"},
                        {"underline", "TRUE"},
                        {"italic", "TRUE"},
                        {"show", desc("show1") + "  -family=" + kFontFace +
                                     " size=150 color=#123456 underline Italic" + desc("show2")}};
            v.hasExpectation = true;
            v.expected = {
                Where::Anywhere,
                std::string("font-family:") + kFontFace + "; font-size:150; color:#123456;", ""};
        } else if (type == "edit" || type == "textarea" || type == "file") {
            const std::string key =
                type == "edit" ? "edit" : (type == "textarea" ? "text" : "filename");
            const std::string value =
                type == "edit" ? kEditValue : (type == "textarea" ? kTextareaValue : kFileValue);
            const std::string before = Utf8(type == "textarea" ? desc("show") : desc("show1"));
            const std::string after = type == "textarea" ? "" : Utf8(desc("show2"));
            Variant& v = add(key, Gbk(value), before + value + after, "*");
            v.hasExpectation = true;
            // What the page shows of a text area: its lines, the grave accents made line ends.
            std::string shown = value;
            if (type == "textarea")
                shown.replace(shown.find('`'), 1, "\r\n");
            v.expected = {Where::Anywhere, shown, ""};
            if (!defaults.GetValue(s, key).empty())
                add(key, "", before + after, "");
        } else {
            ADD_FAILURE() << style.name << " " << section << ": unknown option type " << type;
        }
    }
    return variants;
}

// The files of a run: path relative to the output folder and bytes.
using Outputs = std::map<std::string, std::string>;

Outputs ReadOutputs(const std::string& folder) {
    Outputs outputs;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            outputs[entry.path().lexically_relative(folder).generic_string()] =
                ReadBytes(entry.path());
    return outputs;
}

// Warnings of tidy that come from the text and links as the engine writes them, not from the
// style: "&LT" and "&GT" without a semicolon, a plain "&" of the text, an empty line as an
// empty paragraph, the brackets of a piece's name in a link, and a file option's path on a
// line of its own in an attribute (allowed around a URL).
bool AcceptedTidyWarning(const std::string& line) {
    static const char* const accepted[] = {
        "doesn't end in ';'",
        "unescaped & or unknown entity",
        "trimming empty <p>",
        "illegal characters found in URI",
        "discarding newline in URI reference",
    };
    return std::any_of(std::begin(accepted), std::end(accepted),
                       [&](const char* text) { return line.find(text) != std::string::npos; });
}

// The folder plan of the wizard's index: the run's pages in two folders, the second nested in
// the first, with a page after them at the top level.
void AppendFolderPlan(FileList& list, const std::vector<std::string>& pages) {
    list.Append(kNodeFolderBegin, "", "", "part1/", "", Gbk("第一部 <上>"));
    for (size_t i = 0; i + 1 < pages.size(); ++i) {
        if (i == pages.size() / 2)
            list.Append(kNodeFolderBegin, "", "", "part1/more/", "", Gbk("续 & 补"));
        list.Append(kNodePage, "", "", "", pages[i], Gbk("第 ") + std::to_string(i) + Gbk(" 篇"));
    }
    list.Append(kNodeFolderEnd, "", "", "", "", "");
    list.Append(kNodeFolderEnd, "", "", "", "", "");
    list.Append(kNodePage, "", "", "", pages.back(), "Last");
}

class StyleClients : public ::testing::TestWithParam<ShippedStyle> {
protected:
    void SetUp() override {
        for (const char* tool : {"tidy", "xmllint", "xsltproc"})
            ASSERT_TRUE(ToolInstalled(tool))
                << tool << " is missing: tools/install-deps.sh installs it";
        home = scratch.Path() + "home/";
        fs::create_directories(home);
        for (const char* entry : kPackageEntries)
            fs::copy(std::string(MERLAX_BIN_DIR) + "/" + entry, home + entry,
                     fs::copy_options::recursive);
        fs::create_directories(home + "tmp");

        const ShippedStyle& style = GetParam();
        CIniFile setup;
        ASSERT_EQ(setup.Load(home + style.setupFile), 1);
        optionSetFile = home + setup.GetValue(config::kFile, config::kDefaultOptionSet);
        indexTemplate = home + setup.GetValue(config::kFile, config::kIndexModFile);
        defaultOptions = ReadBytes(optionSetFile);

        CIniFile settings;
        ASSERT_EQ(settings.Load(home + "settings/default.ini"), 1);
        settings.SetValue("STYLE", "type", style.indexOnly ? "HTML" : style.type);
        settings.SetValue("STYLE", "id", style.indexOnly ? "0" : std::to_string(style.position));
        settings.SetValue("INDEXSET", "checked", style.indexOnly ? "2" : "1");
        settings.SetValue("INDEXSET", "indexid", std::to_string(style.position));
        ASSERT_EQ(settings.SaveAs(scratch.Path() + "run.vqs"), 1);
        pageExtension = style.type == "XML" && !style.indexOnly ? ".xml" : ".html";
    }

    // Runs merlax-batch on the samples with the option set of `variant` (the default set when
    // null) and returns the output folder.
    std::string Run(const Variant* variant) {
        WriteBytes(optionSetFile, defaultOptions);
        if (variant) {
            CIniFile options;
            EXPECT_EQ(options.Load(optionSetFile), 1);
            for (const auto& [key, value] : variant->values)
                EXPECT_EQ(options.SetValue(variant->section, key, value), 1) << key;
            EXPECT_EQ(options.Save(), 1);
        }
        const std::string output = scratch.Path() + "out" + std::to_string(++runs) + "/";
        const ToolResult batch = RunTool(std::string(MERLAX_BIN_DIR) + "/merlax-batch --home " +
                                         Quoted(home) + " --settings run.vqs --quiet " +
                                         Quoted(home + "samples") + " " + Quoted(output));
        EXPECT_EQ(batch.status, 0) << batch.output;
        EXPECT_EQ(batch.output, "");
        MakeFolderIndex(output);
        return output;
    }

    // The index that the style's index template makes of a plan with folders (the wizard's),
    // in "folders.htm" (or "folders.htm.xml") beside the run's pages.
    void MakeFolderIndex(const std::string& output) {
        std::vector<std::string> pages;
        for (const auto& entry : fs::directory_iterator(output))
            if (entry.path().extension() == pageExtension)
                pages.push_back(entry.path().filename().string());
        std::sort(pages.begin(), pages.end());
        ASSERT_GE(pages.size(), 3u);
        FileList list;
        AppendFolderPlan(list, pages);
        CPageMaker().MakeIndex(list.Head(), indexTemplate, output, output + "folders.htm", 0);
    }

    // Checks every generated page and index page of a run with the clients and follows their
    // links; returns what the expectations look at, in UTF-8.
    std::map<Where, std::string> CheckRun(const std::string& output) {
        const Outputs outputs = ReadOutputs(output);
        std::map<Where, std::string> shown;
        std::set<std::string> pages;
        for (const auto& [name, bytes] : outputs) {
            if (name.find('/') == std::string::npos && EndsWith(name, pageExtension) &&
                name.rfind("index.htm", 0) != 0 && name.rfind("folders.htm", 0) != 0)
                pages.insert(name);
            shown[Where::Anywhere] += Utf8(bytes);
        }
        EXPECT_EQ(pages.size(), 13u) << "five samples, the long one in nine pieces";
        for (const auto& [name, bytes] : outputs) {
            SCOPED_TRACE(output + name);
            const bool isIndex = name.rfind("index.htm", 0) == 0;
            const bool isFolders = name.rfind("folders.htm", 0) == 0;
            if (!pages.count(name) && !isIndex && !isFolders) {
                // Resources: the XSLT sheet must be well-formed too.
                if (EndsWith(name, ".xsl"))
                    CheckXml(output + name);
                continue;
            }
            std::string view;
            if (EndsWith(name, ".xml")) {
                CheckXml(output + name);
                view = Transformed(output, name);
                CheckHtml(view);
            } else {
                CheckHtml(Utf8(bytes));
            }
            for (const std::string& link : FileLinks(bytes + view))
                EXPECT_TRUE(outputs.count(link)) << name << " links to missing " << link;
            if (isIndex) {
                // The index lists every page.
                std::set<std::string> listed;
                for (const std::string& link : FileLinks(bytes))
                    if (pages.count(link))
                        listed.insert(link);
                EXPECT_EQ(listed, pages) << name;
            }
            const std::string text = Utf8(bytes);
            if (name == "kitchen" + pageExtension) {
                shown[Where::Page] = text;
                shown[Where::PageView] = view;
            } else if (isIndex) {
                shown[Where::Index] = text;
                shown[Where::IndexView] = view;
            } else if (isFolders) {
                shown[Where::Folders] = text + view;
            }
        }
        EXPECT_FALSE(shown[Where::Index].empty()) << "no index page";
        return shown;
    }

    void CheckXml(const std::string& path) {
        const ToolResult lint = RunTool("xmllint --noout " + Quoted(path));
        EXPECT_EQ(lint.status, 0) << lint.output;
        EXPECT_EQ(lint.output, "");
    }

    // What the XSLT sheet named by the document's stylesheet instruction makes of it (UTF-8).
    std::string Transformed(const std::string& output, const std::string& name) {
        static const std::regex sheet("<\\?xml-stylesheet type=\"text/xsl\" href=\"([^\"]+)\"\\?>");
        const std::string bytes = ReadBytes(output + name);
        std::smatch match;
        if (!std::regex_search(bytes, match, sheet)) {
            ADD_FAILURE() << "no XSLT stylesheet instruction";
            return "";
        }
        const ToolResult result = RunTool("xsltproc " + Quoted(output + std::string(match[1])) +
                                          " " + Quoted(output + name));
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find("<html"), std::string::npos) << result.output;
        return result.output;
    }

    // tidy finds no error and only the warnings that the engine's own writing causes.
    void CheckHtml(const std::string& utf8) {
        const std::string path = scratch.Path() + "tidy.html";
        WriteBytes(path, utf8);
        const ToolResult tidy = RunTool("tidy -q -e -utf8 " + Quoted(path));
        EXPECT_LT(tidy.status, 2) << tidy.output;
        size_t start = 0;
        while (start < tidy.output.size()) {
            size_t end = tidy.output.find('\n', start);
            if (end == std::string::npos)
                end = tidy.output.size();
            const std::string line = tidy.output.substr(start, end - start);
            if (!line.empty()) {
                EXPECT_TRUE(line.find("Warning:") != std::string::npos && AcceptedTidyWarning(line))
                    << line;
            }
            start = end + 1;
        }
    }

    static void CheckExpectation(const Expectation& expected, std::map<Where, std::string>& shown,
                                 const std::string& label) {
        const std::string& text = shown[expected.where];
        EXPECT_FALSE(text.empty()) << label << ": nothing to look at";
        if (!expected.present.empty()) {
            EXPECT_NE(text.find(expected.present), std::string::npos)
                << label << " should show " << expected.present;
        }
        if (!expected.absent.empty()) {
            EXPECT_EQ(text.find(expected.absent), std::string::npos)
                << label << " should not show " << expected.absent;
        }
    }

    ScratchFolder scratch;
    std::string home;
    std::string optionSetFile;
    std::string indexTemplate;
    std::string defaultOptions;
    std::string pageExtension;
    int runs = 0;
};

TEST_P(StyleClients, EveryOptionValueGivesCheckedPagesThatShowIt) {
    const std::vector<Variant> variants = VariantsOf(GetParam(), home);
    ASSERT_FALSE(HasFailure());

    const std::string defaultOutput = Run(nullptr);
    std::map<Where, std::string> defaultShown;
    {
        SCOPED_TRACE("default options");
        defaultShown = CheckRun(defaultOutput);
    }
    const Outputs defaults = ReadOutputs(defaultOutput);
    for (const Variant& variant : variants) {
        if (!variant.isDefault)
            continue;
        SCOPED_TRACE(variant.label + " (default)");
        if (variant.hasExpectation)
            CheckExpectation(variant.expected, defaultShown, variant.label);
    }
    for (const Variant& variant : variants) {
        if (variant.isDefault)
            continue;
        SCOPED_TRACE(variant.label);
        const std::string output = Run(&variant);
        std::map<Where, std::string> shown = CheckRun(output);
        EXPECT_NE(ReadOutputs(output), defaults) << variant.label << " changes nothing";
        if (variant.hasExpectation)
            CheckExpectation(variant.expected, shown, variant.label);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StyleClients, ::testing::ValuesIn(ShippedStyles()),
                         [](const ::testing::TestParamInfo<ShippedStyle>& info) {
                             return info.param.name;
                         });

} // namespace
