// Helpers of the fault tests: private mounts, the shipped package in a scratch home, runs of
// merlax-batch.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>

namespace faults {

/// Whether this process may mount filesystems (root with CAP_SYS_ADMIN). The first call that
/// succeeds moves the process into a mount namespace of its own, so that no mount reaches the
/// rest of the system and every mount ends with the process. `reason` says why not.
bool CanMount(std::string& reason);

/// A tmpfs of `bytes` mounted on an existing folder for its lifetime, read-only if asked.
/// Call CanMount() first.
class TmpfsMount {
public:
    TmpfsMount(const std::string& folder, size_t bytes, bool readOnly);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_folder;
    bool m_mounted = false;
    std::string m_error;
};

/// The folder bound read-only onto itself for its lifetime, its files still in view. Call
/// CanMount() first.
class ReadOnlyBind {
public:
    explicit ReadOnlyBind(const std::string& folder);
    ~ReadOnlyBind();
    ReadOnlyBind(const ReadOnlyBind&) = delete;
    ReadOnlyBind& operator=(const ReadOnlyBind&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Error() const { return m_error; }

private:
    std::string m_folder;
    bool m_mounted = false;
    std::string m_error;
};

/// Fills the filesystem that holds `folder` with one file until writing fails for lack of
/// space; the file is named `name` inside `folder`.
void FillUp(const std::string& folder, const std::string& name);

/// A copy of the shipped program folder at `home` (ending with "/"), with its "tmp/" folder.
void CopyShippedPackage(const std::string& home);

struct SettingChange {
    std::string section;
    std::string key;
    std::string value;
};

/// The shipped main settings of `home` with `changes` made, saved at `path`.
void WriteSettings(const std::string& home, const std::string& path,
                   std::initializer_list<SettingChange> changes);

struct BatchResult {
    int status = -1; ///< Exit status, -1 when killed by a signal.
    std::string err; ///< Everything written to stderr (UTF-8).
};

/// Runs merlax-batch with `arguments` in the current directory, stdin empty.
BatchResult RunBatch(const std::string& arguments);

/// Number of times `part` occurs in `text`.
size_t Occurrences(const std::string& text, const std::string& part);

} // namespace faults
