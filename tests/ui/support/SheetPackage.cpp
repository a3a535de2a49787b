// A small program folder for the settings sheet tests.
#include "support/SheetPackage.h"

#include "platform/FileSystem.h"

#include <QImage>

namespace sheet_test {

// The key is found only after a "\n", so a key on the text's very first line never matches. A
// missing key records a non-fatal test failure and returns the text unchanged. For example,
// With("a\nx=1\ny=2", "x", "5") gives "a\nx=5\ny=2".
std::string With(std::string text, const std::string& key, const std::string& value) {
    const std::string wanted = "\n" + key + "=";
    const size_t at = text.find(wanted);
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos)
        return text;
    const size_t start = at + wanted.size();
    // The replaced span runs up to the next "\n". On the last line find returns npos and replace
    // clamps the count, so the new value runs to the end of the text.
    text.replace(start, text.find('\n', start) - start, value);
    return text;
}

// Members are built in declaration order, so the scratch folder and the code page scope exist
// before the body writes any file.
SheetPackage::SheetPackage(Encoding encoding) : m_codePage(encoding), m_encoding(encoding) {
    Write("setup.ini", "[GLOBE]\nstyleindex=styles/styles.ini\nindexfile=indexes/list.ini\n");
    Write("styles/styles.ini", "[GLOBE]\nversion=2.5\npreview=styles/all.htm\nhtmlcount=2\n"
                               "xmlcount=3\n[HTML]\nname0=书页\nfile0=styles/h0.ini\n"
                               "name1=简洁\nfile1=styles/h1.ini\n[XML]\nname0=文档甲\n"
                               "file0=styles/x0.ini\nname1=文档乙\nfile1=styles/x1.ini\n"
                               "name2=文档丙\nfile2=styles/x2.ini\n");
    for (const char* style : {"h0", "h1", "x0", "x1", "x2"}) {
        const std::string name = style;
        // Only h1 gets previewinie=0; every other style points at a samples/ page, which is not
        // written here.
        const std::string sample = name == "h1" ? "0" : "samples/" + name + ".htm";
        Write("styles/" + name + ".ini",
              "[FILE]\nmodfile=styles/" + name + ".htm\npreviewfile=pics/" + name +
                  ".png\noptionset=styles/" + name + ".opt\ndefaultoptionset=styles/" + name +
                  ".set\npreviewinie=" + sample + "\n");
        Picture("pics/" + name + ".png", 100, 100);
    }
    // The first HTML style's picture is twice as wide as high.
    Picture("pics/h0.png", 200, 100);
    // Index entries count from 1, while the style index's HTML and XML entries count from 0.
    Write("indexes/list.ini", "# 索引风格\n[INDEX]\ncount=3\nname1=列表\nfile1=indexes/i1.ini\n"
                              "name2=目录树\nfile2=indexes/i2.ini\nname3=卡片\n"
                              "file3=indexes/i3.ini\n");
    for (const char* index : {"i1", "i2", "i3"}) {
        const std::string name = index;
        Write("indexes/" + name + ".ini", "[FILE]\npreviewfile=pics/" + name +
                                              ".png\noptionset=indexes/" + name +
                                              ".opt\ndefaultoptionset=indexes/" + name + ".set\n");
        Picture("pics/" + name + ".png", 150, 100);
    }
    // Written last, after every file it names exists.
    WriteSettings(kSettings);
}

// Scanning byte by byte works on UTF-8 because the byte '\n' never occurs inside a multibyte
// sequence. Text that already holds "\r\n" gains a second '\r'. Conversion to the code page
// happens only after the line ends are set.
std::string SheetPackage::Bytes(const std::string& utf8) const {
    std::string crlf;
    for (char c : utf8) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return E(crlf);
}

void SheetPackage::Write(const std::string& path, const std::string& utf8) const {
    // Paths are relative to the current directory; a path with no slash goes straight into it and
    // no folder is created.
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        FileSystem::CreateFolders(path.substr(0, slash));
    testing_support::WriteBytes(path, Bytes(utf8));
}

void SheetPackage::Picture(const std::string& path, int width, int height) const {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        FileSystem::CreateFolders(path.substr(0, slash));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // A failed save is a fatal failure that ends only this helper, not the calling test.
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

// A missing control records a failure and is left out of the result. For example, ids {10, 11}
// with 11 disabled give just "10".
QStringList EnabledIds(const PropertyPage* page, std::initializer_list<int> ids) {
    QStringList enabled;
    for (int id : ids) {
        const QWidget* control = page->Control(id);
        EXPECT_NE(control, nullptr) << "control " << id;
        if (control && control->isEnabled())
            enabled << QString::number(id);
    }
    return enabled;
}

void Type(QLineEdit* edit, const QString& text) {
    // setText alone does not emit textEdited, which Qt sends only for user edits, so the signal is
    // sent by hand to reach handlers that listen only for it.
    edit->setText(text);
    emit edit->textEdited(text);
}

void Choose(QComboBox* list, int index) {
    // The same holds for lists: activated fires only on a user's choice, while setCurrentIndex
    // emits just currentIndexChanged.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

} // namespace sheet_test
