// Shared test helpers: a scratch folder, a recording message sink, exact-byte files.
#pragma once

#include "platform/CodePage.h"
#include "platform/MessageSink.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageKind kind;
};

/// Installed for its lifetime; records every message instead of showing it.
class RecordingSink : public MessageSink {
public:
    RecordingSink() { MessageSink::Install(this); }
    ~RecordingSink() override { MessageSink::Install(nullptr); }
    void Show(const std::string& text, const std::string& caption, MessageKind kind) override {
        messages.push_back({text, caption, kind});
    }
    std::vector<RecordedMessage> messages;
};

/// A fresh folder under /tmp, made the current directory for its lifetime, removed after.
/// Path() ends with "/".
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::string m_previous;
};

/// Sets the process code page for its lifetime and restores GBK after.
class CodePageScope {
public:
    explicit CodePageScope(Encoding encoding) { CodePage::SetCurrent(encoding); }
    ~CodePageScope() { CodePage::SetCurrent(Encoding::Gbk); }
};

/// Limits the size of files this process writes (as a full disk would) for its lifetime;
/// writes past the limit fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();

private:
    long long m_previousSoft;
    long long m_previousHard;
};

/// Writes and reads files byte for byte (paths as the OS sees them).
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);

/// Writes a file byte for byte, making its folders first.
void Put(const std::string& path, const std::string& bytes);
/// Every file below `folder` (links not followed): relative path to content. Empty when the
/// folder is missing.
std::map<std::string, std::string> FilesBelow(const std::string& folder);

/// Lines joined, each ended by "\r\n" as package files are shipped.
std::string Crlf(std::initializer_list<std::string> lines);

/// Text written in UTF-8 in a test, in the given encoding's bytes.
std::string Encode(Encoding encoding, const std::string& utf8);
/// Encode() in GBK, the code page of the shipped package.
std::string Gbk(const std::string& utf8);

inline const char* EncodingName(Encoding encoding) {
    return encoding == Encoding::Gbk ? "Gbk" : "Utf8";
}

} // namespace testing_support
