// Saving and loading style option files (".stc"): whole copies of an option set file.
#include "config/StyleOptionFile.h"

#include "config/IniFile.h"
#include "platform/CodePage.h"
#include "platform/MessageSink.h"

namespace config {

bool SaveStyleOptionFile(const std::string& optionSetPath, const std::string& stcPath) {
    CIniFile options;
    if (options.Load(optionSetPath) != 1)
        return false;
    return options.SaveAs(stcPath) == 1;
}

int LoadStyleOptionFile(const std::string& stcPath, const std::string& optionSetPath) {
    CIniFile chosen;
    if (chosen.Load(stcPath) != 1) {
        ShowMessage(CodePage::Text("指定的文件不存在！"), CodePage::Text("出错"));
        return STYLE_OPTION_FILE_MISSING;
    }
    return chosen.SaveAs(optionSetPath) == 1 ? OPTION_DIALOG_RELOAD : STYLE_OPTION_FILE_NOT_WRITTEN;
}

} // namespace config
