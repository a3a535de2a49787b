// Opening the style option dialog the way its openers do: again after every loaded file.
#include "settings/options/OptionDialogLoop.h"

#include "config/OptionStore.h"
#include "platform/ui/UiHost.h"
#include "settings/options/OptionSet.h"

int RunOptionDialog(const std::string& descriptionPath, const std::string& optionSetPath) {
    int result = OPTION_DIALOG_RELOAD;
    while (result == OPTION_DIALOG_RELOAD) {
        // A fresh dialog each time, so that it shows the values the loaded file brought.
        COptionSet dialog(descriptionPath, optionSetPath);
        result = UiHost::Current().RunModal(dialog);
    }
    return result;
}
