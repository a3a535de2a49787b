// Helpers of the fault tests: private mounts, the shipped package in a scratch home, runs of
// merlax-batch.
#include "faults/FaultSupport.h"

#include "config/IniFile.h"
#include "support/TestSupport.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace faults {

// Tries a private mount namespace once per process and caches the outcome in the statics, so every
// later call, including after a failure, returns the first answer and its reason without trying
// again.
bool CanMount(std::string& reason) {
    static bool tried = false;
    static bool able = false;
    static std::string why;
    if (!tried) {
        tried = true;
        // unshare() moves only this process into a new mount namespace; without the privilege it
        // fails and no later mount is attempted.
        if (::unshare(CLONE_NEWNS) != 0) {
            why = std::string("no mount namespace of its own (") + std::strerror(errno) +
                  "): mounting needs root";
        } else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why = std::string("mounts cannot be made private: ") + std::strerror(errno);
        } else {
            able = true;
        }
    }
    reason = why;
    return able;
}

TmpfsMount::TmpfsMount(const std::string& folder, size_t bytes, bool readOnly) : m_folder(folder) {
    // The tmpfs size limit comes from `bytes`, for example 65536 gives "size=65536,mode=0755"; the
    // mode makes the mounted root writable by its owner.
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) == 0)
        m_mounted = true;
    else
        m_error = std::string("tmpfs cannot be mounted: ") + std::strerror(errno);
}

TmpfsMount::~TmpfsMount() {
    // MNT_DETACH unmounts lazily, so files still open on the tmpfs do not make the unmount fail.
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

ReadOnlyBind::ReadOnlyBind(const std::string& folder) : m_folder(folder) {
    // Binding the folder onto itself gives a new mount of the same files that can then be
    // remounted read-only on its own.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        m_error = std::string("cannot bind: ") + std::strerror(errno);
        return;
    }
    // Set before the remount, so a bind whose remount fails is still unmounted by the destructor
    // while Error() reports the failure.
    m_mounted = true;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        m_error = std::string("cannot make the bind read-only: ") + std::strerror(errno);
}

ReadOnlyBind::~ReadOnlyBind() {
    if (m_mounted)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

void FillUp(const std::string& folder, const std::string& name) {
    // `folder` must end with "/" since the name is appended directly; if the file cannot be opened
    // nothing is filled.
    const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    // Whole 4096-byte blocks fill most of the space fast; the loop stops at the first short or
    // failed write.
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial page of the filesystem, byte by byte.
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
}

void CopyShippedPackage(const std::string& home) {
    fs::create_directories(home);
    // `home` must end with "/", as each entry name is appended to it directly.
    for (const char* entry : {"setup.ini", "styles", "indexstyles", "settings"})
        fs::copy(std::string(MERLAX_BIN_DIR) + "/" + entry, home + entry,
                 fs::copy_options::recursive);
    fs::create_directories(home + "tmp");
}

void WriteSettings(const std::string& home, const std::string& path,
                   std::initializer_list<SettingChange> changes) {
    CIniFile settings;
    // Any failure to load, change or save aborts the whole test process instead of letting a test
    // run with settings it did not ask for.
    if (settings.Load(home + "settings/default.ini") != 1)
        std::abort();
    for (const SettingChange& change : changes) {
        if (settings.SetValue(change.section, change.key, change.value) != 1)
            std::abort();
    }
    if (settings.SaveAs(path) != 1)
        std::abort();
}

BatchResult RunBatch(const std::string& arguments) {
    // Both outputs go to batch.out and batch.err in the current directory, replaced on each run;
    // only stderr is read back.
    const std::string command = std::string(MERLAX_BIN_DIR) + "/merlax-batch " + arguments +
                                " >batch.out 2>batch.err </dev/null";
    BatchResult result;
    const int raw = std::system(command.c_str());
    // Any status that is not a normal exit, a kill by a signal for example, becomes -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.err = testing_support::ReadBytes("batch.err");
    return result;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Searching again from at + 1 counts overlapping matches: "aa" in "aaa" is found at 0 and 1,
    // giving 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace faults
