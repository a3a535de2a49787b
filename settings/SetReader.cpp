// Reads one settings file into its four records, each with its summary sentences.
#include "settings/SetReader.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "config/OptionNames.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"
#include "settings/SummaryText.h"

using settings::FillSentence;

namespace {

// Only ReadStyle and ReadCut call this; ReadIndex and ReadOther stay silent on an unreadable file.
void ReportUnreadableSettings() {
    ShowMessage(CodePage::Text("载入配置文件失败!"), CodePage::Text("启动错误"),
                MessageKind::Warning);
}

/// An integer value with 0 where the value is not a number.
int ReadInteger(const CIniFile& file, const char* section, const char* key) {
    int value = 0;
    config::ScanInteger(file.GetValue(section, key), value);
    return value;
}

/// "name%d" with n + 1, formed without overflowing for the largest stored number.
std::string NextNumberedKey(const char* word, int number) {
    // Stored numbers are zero-based and keys one-based, so number 0 gives "file1".
    return word + std::to_string(static_cast<long long>(number) + 1);
}

} // namespace

std::string CSetReader::OptionSummary(const std::string& optionSetPath) const {
    CIniFile options;
    // Load reports success as 1; any other result gives the fixed sentence instead of a summary.
    if (options.Load(optionSetPath) != 1)
        return CodePage::Text("没有找到选项的设置文件");
    int count = 0;
    // A missing or non-numeric count stays 0 and yields an empty summary.
    config::ScanInteger(options.GetValue(config::kGlobe, config::kOptionsCount), count);
    // Every option needs a section line of its own, so a count beyond the file's size in bytes
    // is corrupt: followed, it would build a summary of up to billions of markers.
    const int64_t size = FileSystem::FileSize(optionSetPath);
    // An unknown size (negative) leaves the count as read. A count of 5000 in a 300-byte file
    // makes 300 lookups; a negative count makes none.
    if (size >= 0 && count > size)
        count = static_cast<int>(size);
    std::string summary;
    for (int i = 1; i <= count; ++i) {
        summary += '\t';
        // Each show text follows a tab, so two options "A" and "B" give "\tA\tB".
        summary += options.GetValue(config::NumberedKey(config::kOptionSection, i), config::kShow);
    }
    return summary;
}

StyleSettings CSetReader::ReadStyle(const std::string& styleIndexPath) const {
    StyleSettings style;
    CIniFile settingsFile;
    if (settingsFile.Load(m_path) != 1) {
        ReportUnreadableSettings();
        return style;
    }
    style.type = settingsFile.GetValue(config::kStyle, config::kType);
    style.name = settingsFile.GetValue(config::kStyle, config::kName);
    style.setFile = settingsFile.GetValue(config::kStyle, config::kSetFile);
    style.previewFile = settingsFile.GetValue(config::kStyle, config::kPreviewFile);
    style.id = ReadInteger(settingsFile, config::kStyle, config::kId);
    // Each file is closed before the next one is opened.
    settingsFile.Close();

    CIniFile styleIndex;
    styleIndex.Load(styleIndexPath);
    // The setup file is looked up in the section named by the style's type, under the numbered key
    // of its id.
    style.styleSetupFile =
        styleIndex.GetValue(style.type, config::NumberedKey(config::kFileKey, style.id));
    styleIndex.Close();

    CIniFile setup;
    setup.Load(style.styleSetupFile);
    const std::string defaultOptionSet = setup.GetValue(config::kFile, config::kDefaultOptionSet);
    style.pageTemplate = setup.GetValue(config::kFile, config::kModFile);
    setup.Close();

    // The default marker means the setup file's own option set is used; any other value is itself
    // the option set path.
    style.optionSetFile =
        style.setFile == config::kSetFileDefault ? defaultOptionSet : style.setFile;
    style.summary = FillSentence("使用 %s 风格生成 %s 文件，该风格的选项设置为: %s",
                                 {style.name, style.type, OptionSummary(style.optionSetFile)});
    return style;
}

CutSettings CSetReader::ReadCut() const {
    CutSettings cut;
    CIniFile settingsFile;
    if (settingsFile.Load(m_path) != 1) {
        ReportUnreadableSettings();
        return cut;
    }
    const std::string isCut = settingsFile.GetValue(config::kFileCut, config::kIsCut);
    // "no" returns at once: mode stays 0 and no way is read.
    if (isCut == "no") {
        cut.summary = CodePage::Text("不分割文件.");
        return cut;
    }
    if (isCut == "yes") {
        cut.mode = 1;
        cut.summary = CodePage::Text("启用文件分割,");
    } else if (isCut == "when") {
        cut.mode = 2;
        cut.moreThan = ReadInteger(settingsFile, config::kFileCut, config::kMoreThan);
        cut.summary =
            FillSentence("当文件大于 %d KB 时对文件进行分割,", {std::to_string(cut.moreThan)});
    } else {
        // An unrecognised value keeps mode 0 but still goes on to read the way.
        cut.summary = CodePage::Text("    选项错误.");
    }

    // An unrecognised way leaves way 0 and adds nothing to the summary.
    const std::string way = settingsFile.GetValue(config::kFileCut, config::kWay);
    if (way == "big") {
        cut.way = 0;
        cut.cutSize = ReadInteger(settingsFile, config::kFileCut, config::kCutSize);
        cut.summary += FillSentence("每隔 %d KB 对文件分割一次.", {std::to_string(cut.cutSize)});
    } else if (way == "flag") {
        cut.way = 1;
        cut.cutFlag = settingsFile.GetValue(config::kFileCut, config::kCutFlag);
        cut.summary += FillSentence("在 %s 标记处把文件分开.", {cut.cutFlag});
    } else if (way == "chapter") {
        cut.way = 2;
        cut.word1 = settingsFile.GetValue(config::kFileCut, config::kWord1);
        cut.word2 = settingsFile.GetValue(config::kFileCut, config::kWord2);
        cut.distance = ReadInteger(settingsFile, config::kFileCut, config::kDistance);
        cut.summary += FillSentence(
            "按文本中的章回进行,即在 [%s] 和 [%s] 之间的字符数不超过 %d Byte 时对文件进行分割.",
            {cut.word1, cut.word2, std::to_string(cut.distance)});
    }
    return cut;
}

IndexSettings CSetReader::ReadIndex() const {
    IndexSettings index;
    int indexId = 0;
    {
        CIniFile settingsFile;
        // The load result is not checked; an unreadable file reads as zeros, so indexId is 0 as
        // well.
        settingsFile.Load(m_path);
        index.mode = ReadInteger(settingsFile, config::kIndexSet, config::kChecked);
        indexId = ReadInteger(settingsFile, config::kIndexSet, config::kIndexId);
    }
    if (index.mode == 0) {
        index.summary = CodePage::Text("不使用索引文件。");
        return index;
    }
    // Mode 1 needs no lookup. Every mode other than 0 or 1 takes the chosen-index-style path.
    if (index.mode == 1) {
        index.summary = CodePage::Text("使用该风格文件所带的索引文件");
        return index;
    }

    CIniFile setup;
    setup.Load(config::kSetupFile);
    const std::string listPath = setup.GetValue(config::kGlobe, config::kIndexFile);
    setup.Close();

    CIniFile list;
    list.Load(listPath);
    // These keys are read without a section; with indexId 0 they are "file1" and "name1".
    index.indexStyleFile = list.GetKeyValue(NextNumberedKey("file", indexId));
    const std::string name = list.GetKeyValue(NextNumberedKey("name", indexId));
    list.Close();
    index.summary = FillSentence("使用 %s 风格的索引文件,该风格设置为: ", {name});

    CIniFile indexStyle;
    indexStyle.Load(index.indexStyleFile);
    // The index style's default option set supplies the rest of the summary.
    const std::string optionSet = indexStyle.GetKeyValue(config::kDefaultOptionSet);
    indexStyle.Close();
    index.summary += OptionSummary(optionSet);
    return index;
}

OtherSettings CSetReader::ReadOther() const {
    OtherSettings other;
    CIniFile settingsFile;
    // On failure the defaults stay (empty folder, zeros) and no message is shown.
    if (settingsFile.Load(m_path) == 1) {
        other.tmpDir = settingsFile.GetValue(config::kOtherSet, config::kTmpDir);
        other.fileNameType = ReadInteger(settingsFile, config::kOtherSet, config::kFileNameType);
        other.titleNameType = ReadInteger(settingsFile, config::kOtherSet, config::kTitleNameType);
        other.titleLines = ReadInteger(settingsFile, config::kOtherSet, config::kTitleLines);
        settingsFile.Close();
    }

    other.summary = FillSentence("使用 %s 做为临时文件夹;", {other.tmpDir});
    // Any nonzero fileNameType chooses first-sentence naming.
    if (other.fileNameType != 0)
        other.summary += CodePage::Text(
            "使用文件的第一句话（以空格，逗号，分号，句号，问号，感叹号，换行等区分）作为生成的"
            "文件名，如果使用了对文件进行分割的选项，则用加数字表示各个部分；");
    else
        other.summary += CodePage::Text("生成的文件使用原有的文件名，如果使用了对文件进行分割的"
                                        "选项，则用加数字表示各个部分；");
    // 0 means the original name, 1 the first sentence, and any other value the first titleLines
    // lines.
    if (other.titleNameType == 0)
        other.summary += CodePage::Text("用文件的原有文件名作为标题。");
    else if (other.titleNameType == 1)
        other.summary += CodePage::Text("用文件的第一句话作为标题。");
    else
        other.summary +=
            FillSentence("使用文件的前 %d 行作为标题", {std::to_string(other.titleLines)});
    return other;
}
