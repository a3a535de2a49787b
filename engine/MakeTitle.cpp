// CPageMaker::MakeTitle and CPageMaker::MakeFileName: a page's title and output base name.
#include "engine/NameRules.h"
#include "engine/PageMaker.h"
#include "platform/InputFile.h"

#include <string>

namespace {

const char* const kUnreadable = "#";
const char* const kUnknownFileNameRule = "##";

} // namespace

std::string CPageMaker::MakeTitle(const std::string& path, int titleNameType, int titleLines) {
    if (titleNameType == 0)
        return name_rules::NameWithoutExtension(path);
    InputFile in;
    if (!in.Open(path))
        return kUnreadable;
    std::string title = titleNameType == 1
                            ? name_rules::FirstSentence(in, name_rules::Delimiters::Title)
                            : name_rules::FirstLines(in, titleLines);
    // A read that fails part-way would give a cut title; the text counts as unreadable.
    return in.Failed() ? kUnreadable : title;
}

std::string CPageMaker::MakeFileName(const std::string& path, int fileNameType, int partNumber) {
    InputFile in;
    if (!in.Open(path))
        return kUnreadable;
    if (fileNameType == 0)
        return name_rules::NameWithoutExtension(path);
    if (fileNameType != 1)
        return kUnknownFileNameRule;
    const std::string sentence = name_rules::FirstSentence(in, name_rules::Delimiters::FileName);
    if (in.Failed())
        return kUnreadable;
    return sentence + "[" + std::to_string(partNumber) + "]";
}
