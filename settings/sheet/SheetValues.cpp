// Small helpers the settings pages share for reading and writing settings values.
#include "settings/sheet/SheetValues.h"

#include "config/IniFile.h"
#include "config/IniValues.h"
#include "settings/options/WriteFailure.h"

#include <QComboBox>

namespace sheet {

int ReadInteger(const CIniFile& file, const char* section, const char* key, int fallback) {
    // Returns the parsed value, or `fallback` as IntegerOr decides for an unreadable value.
    return config::IntegerOr(file.GetValue(section, key), fallback);
}

std::string Written(const std::string& value) {
    // The two marker strings become empty, and every other value passes through unchanged.
    return value == INI_NOT_FOUND || value == INI_NOT_LOADED ? std::string() : value;
}

void SaveAndClose(QWidget* parent, CIniFile& file) {
    // A file that never loaded is not saved. A save returning -1 is reported under the file's
    // path, and the file is closed in every case.
    if (file.IsLoaded() && file.Save() == -1)
        ReportWriteFailure(parent, file.Path());
    file.Close();
}

void SelectPosition(QComboBox* list, int position) {
    // An out-of-range position, such as -1 or 5 in a three-item list, clears the selection
    // instead.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

} // namespace sheet
