// A small program folder for the settings sheet tests: setup.ini, a style index with two
// HTML and three XML styles, an index style list with three entries, preview pictures and a
// settings file, in the code page under test.
#pragma once

#include "platform/CodePage.h"
#include "platform/ui/PropertyPage.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace sheet_test {

/// The settings file every test starts from, in UTF-8 with "\n"; Written() makes the bytes.
inline const char kSettings[] = "# 主窗口设置\n"
                                "[STYLE]\ntype=XML\nid=2\nname=文档丙\nhtmlid=1\nxmlid=2\n"
                                "previewfile=pics/x2.png\nsetfile=default\n"
                                "[FILECUT]\niscut=when\nmorethan=32\nway=flag\ncutsize=64\n"
                                "cutflag=###\nword1=第\nword2=章\ndistance=6\n"
                                "[INDEXSET]\nchecked=2\nindexid=0\n"
                                "[OTHERSET]\ntmpdir=tmp/\nfilenametype=0\ntitlenametype=2\n"
                                "titlelines=3\n";

/// `text` with the value of the first line "key=..." replaced.
std::string With(std::string text, const std::string& key, const std::string& value);

class SheetPackage {
public:
    /// Makes the scratch folder (the current directory) a program folder.
    explicit SheetPackage(Encoding encoding);

    /// UTF-8 text with "\n" line ends as the code page's bytes with "\r\n".
    std::string Bytes(const std::string& utf8) const;
    std::string E(const std::string& utf8) const {
        return testing_support::Encode(m_encoding, utf8);
    }
    void Write(const std::string& path, const std::string& utf8) const;
    /// Writes the settings file "settings.ini".
    void WriteSettings(const std::string& utf8) const { Write("settings.ini", utf8); }
    std::string Settings() const { return testing_support::ReadBytes("settings.ini"); }
    void Picture(const std::string& path, int width, int height) const;
    Encoding encoding() const { return m_encoding; }

private:
    testing_support::ScratchFolder m_scratch;
    testing_support::CodePageScope m_codePage;
    Encoding m_encoding;
};

/// A page's control by resource id and type; fails the test when it is not there.
template <typename T> T* Control(const PropertyPage* page, int id) {
    T* control = qobject_cast<T*>(page->Control(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

/// The ids among `ids` whose controls are enabled, in the order given.
QStringList EnabledIds(const PropertyPage* page, std::initializer_list<int> ids);

/// Types into an edit box as the user does (the box reports an edit).
void Type(QLineEdit* edit, const QString& text);
/// Picks an entry of a list as the user does.
void Choose(QComboBox* list, int index);

} // namespace sheet_test
