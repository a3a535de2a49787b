// FileSplitter: the three ways of cutting a text, streamed.
#include "engine/FileSplitter.h"

#include "engine/TemplateLine.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"

#include <algorithm>

namespace {

// Each raw read in way 0 and in the whole-file copy moves at most one input buffer of bytes.
constexpr size_t kBlockSize = InputFile::kBufferSize;
// Lines up to this length are searched in memory; longer ones are scanned and read again.
constexpr size_t kHoldLimit = InputFile::kBufferSize;
// Ways 1 and 2 get each line without its end, so CutLine and CutLongLine write this after every
// line.
constexpr std::string_view kLineEnd = "\r\n";

// -1 is the "not found" value that Decide and Cut expect.
int64_t Offset(size_t found) {
    return found == std::string_view::npos ? -1 : static_cast<int64_t>(found);
}

} // namespace

FileSplitter::FileSplitter(const CutSettings& settings, Behaviour behaviour)
    : m_settings(settings), m_behaviour(behaviour), m_block(new char[kBlockSize]) {
    // Way 1 searches for cutFlag, and way 2 searches for word1 and word2. Way 0 searches for
    // nothing and leaves m_needleCount at 0. The views point into this object's own copy of the
    // settings.
    if (m_settings.way == 1) {
        m_needles[0] = m_settings.cutFlag;
        m_needleCount = 1;
    } else if (m_settings.way == 2) {
        m_needles[0] = m_settings.word1;
        m_needles[1] = m_settings.word2;
        m_needleCount = 2;
    }
}

// For example, ("a.txt", 3) gives "a[3].txt", and "a.b.txt" gives "a[3].b[3].txt". A name with no
// dot comes back unchanged.
std::string FileSplitter::PieceName(std::string_view name, int number) {
    return tmpl::ReplaceAll(name, ".", "[" + std::to_string(number) + "].");
}

FileSplitter::Result FileSplitter::Split(const std::string& sourcePath,
                                         const std::string& pieceFolder, const std::string& name,
                                         const PieceHandler& onPiece) {
    // All per-run state is reset here. m_onPiece points at the caller's handler, so it is used
    // only during this call.
    m_folder = pieceFolder;
    m_name = name;
    m_onPiece = &onPiece;
    m_pieces = 0;
    m_readFailed = false;
    if (!m_in.Open(sourcePath))
        return Result::NotOpened;

    Result result = Result::Split;
    // The size check uses whole kilobytes rounded down. With moreThan 10, a file of 11263 bytes
    // counts as 10 and is not split; one of 11264 bytes counts as 11 and is split.
    if (m_settings.mode == 2 && m_in.Size() / 1024 <= m_settings.moreThan)
        result = m_behaviour.copySmallFiles ? CopyWhole() : Result::Whole;
    else if (m_settings.way == 0)
        result = SplitBySize();
    else if (m_settings.way == 1 || m_settings.way == 2)
        result = SplitByLines();

    if (m_out.IsOpen())
        m_out.Close();
    // m_readFailed catches a failed rewind in CutLongLine. A plain input failure counts only when
    // the result is not Stopped, so a write failure keeps its earlier pieces.
    if (m_readFailed || (result != Result::Stopped && m_in.Failed())) {
        // Like a source that cannot be opened: a text read only in part leaves no pieces.
        RemovePieces();
        result = Result::ReadFailed;
    }
    m_in.Close();
    return result;
}

FileSplitter::Result FileSplitter::CopyWhole() {
    // The copy keeps the text's own name with no piece number. It adds nothing to m_pieces, so
    // RemovePieces would not touch it.
    if (!CreatePiece(m_folder + m_name, m_name))
        return Result::Stopped;
    size_t got = 0;
    while ((got = m_in.Read(m_block.get(), kBlockSize)) > 0)
        m_out.Write(std::string_view(m_block.get(), got));
    // A copy cut short by a read error is deleted at once.
    if (m_in.Failed()) {
        m_out.Close();
        FileSystem::DeleteFile(m_piecePath);
        return Result::ReadFailed;
    }
    return ClosePiece() ? Result::Whole : Result::Stopped;
}

FileSplitter::Result FileSplitter::SplitBySize() {
    // cutSize is in KB, and a negative value is treated as 0. For example, 64 gives a quota of
    // 65536 bytes. A quota of 0 makes every piece one line long.
    const int64_t quota = std::max(0, m_settings.cutSize) * int64_t{1024};
    for (;;) {
        // The first bytes are fetched before the piece is created, so that an exhausted
        // source makes no empty piece.
        std::string_view linePiece;
        bool lineEnded = false;
        size_t got = 0;
        bool atEnd = false;
        if (quota > 0) {
            const size_t want = static_cast<size_t>(std::min<int64_t>(quota, kBlockSize));
            got = m_in.Read(m_block.get(), want);
            if (got == 0)
                break;
            // A short read means the source has run out, so the piece stops before reaching its
            // quota.
            atEnd = got < want;
        } else if (!m_in.ReadLinePiece(linePiece, lineEnded)) {
            break;
        }
        if (!NextPiece())
            return Result::Stopped;

        if (quota > 0) {
            m_out.Write(std::string_view(m_block.get(), got));
            int64_t copied = static_cast<int64_t>(got);
            // The loop keeps copying until the quota is met or the source runs out. The line-end
            // loop below then carries the piece past the quota to the end of that line.
            while (!atEnd && copied < quota) {
                const size_t want =
                    static_cast<size_t>(std::min<int64_t>(quota - copied, kBlockSize));
                got = m_in.Read(m_block.get(), want);
                m_out.Write(std::string_view(m_block.get(), got));
                copied += static_cast<int64_t>(got);
                atEnd = got < want;
            }
        } else {
            m_out.Write(linePiece);
        }
        // The piece closes at the end of the current line; that line end is dropped.
        while (!lineEnded && m_in.ReadLinePiece(linePiece, lineEnded))
            m_out.Write(linePiece);

        if (!ClosePiece())
            return Result::Stopped;
        // Way 0 reports a piece only after it is closed, because NextPiece skips the handler in
        // this way.
        if (*m_onPiece)
            (*m_onPiece)(m_pieces - 1, m_piecePath);
    }
    return Result::Split;
}

FileSplitter::Result FileSplitter::SplitByLines() {
    // Piece 0 is created before any line is read, so even an empty text gets one piece.
    if (!NextPiece())
        return Result::Stopped;
    std::string_view piece;
    bool lineEnded = false;
    while (m_in.ReadLinePiece(piece, lineEnded)) {
        // A line that ended inside the read buffer is cut directly from the buffer's view.
        if (lineEnded) {
            if (!CutLine(piece))
                return Result::Stopped;
            continue;
        }
        // The line goes on past the read buffer: hold it while it stays short.
        const int64_t lineStart = m_in.Tell() - static_cast<int64_t>(piece.size());
        m_held.assign(piece);
        bool longLine = false;
        while (!lineEnded && m_in.ReadLinePiece(piece, lineEnded)) {
            // The piece that would go over the limit is not appended; CutLongLine gets it as a
            // separate argument.
            if (m_held.size() + piece.size() > kHoldLimit) {
                longLine = true;
                break;
            }
            m_held.append(piece);
        }
        if (!(longLine ? CutLongLine(lineStart, piece, lineEnded) : CutLine(m_held)))
            return Result::Stopped;
    }
    return ClosePiece() ? Result::Split : Result::Stopped;
}

FileSplitter::Cut FileSplitter::Decide(int64_t first, int64_t second) const {
    // Way 1 cuts at the marker and drops it. Way 2 cuts just before word1, drops nothing, and the
    // heading opens the next piece. This happens only if word2 begins within word1's length plus
    // distance bytes of it.
    if (m_settings.way == 1)
        return first < 0 ? Cut{} : Cut{first, static_cast<int64_t>(m_settings.cutFlag.size())};
    if (first < 0 || second < 0)
        return Cut{};
    const int64_t reach = static_cast<int64_t>(m_settings.word1.size()) + m_settings.distance;
    // For example, with word1 2 bytes long and distance 10, first 4 and second 14 give 10 <= 12,
    // so the line is cut at byte 4.
    return second - first <= reach ? Cut{first, 0} : Cut{};
}

bool FileSplitter::CutLine(std::string_view line) {
    const int64_t first = Offset(CodePage::Find(line, m_needles[0]));
    const int64_t second = m_needleCount > 1 ? Offset(CodePage::Find(line, m_needles[1])) : -1;
    const Cut cut = Decide(first, second);
    if (cut.at < 0) {
        m_out.Write(line);
    } else {
        // The line's end is written after the switch, so it goes into the new piece.
        m_out.Write(line.substr(0, static_cast<size_t>(cut.at)));
        if (!ChangePiece())
            return false;
        m_out.Write(line.substr(static_cast<size_t>(cut.at + cut.skip)));
    }
    m_out.Write(kLineEnd);
    return true;
}

bool FileSplitter::CutLongLine(int64_t lineStart, std::string_view piece, bool lineEnded) {
    // First pass: find the cut without keeping the line.
    m_scanner.Start(m_needles, m_needleCount);
    // The || skips the second Feed once the held part has settled every needle.
    bool known = m_scanner.Feed(m_held, false) || m_scanner.Feed(piece, lineEnded);
    while (!known && !lineEnded && m_in.ReadLinePiece(piece, lineEnded))
        known = m_scanner.Feed(piece, lineEnded);
    if (!known)
        m_scanner.Feed(std::string_view(), true);
    const Cut cut = Decide(m_scanner.Position(0), m_needleCount > 1 ? m_scanner.Position(1) : -1);

    // Second pass: copy the line again, switching pieces at the cut.
    if (m_in.Failed() || !m_in.Seek(lineStart)) {
        m_readFailed = true;
        return false;
    }
    const int64_t resume = cut.at + cut.skip;
    // With no cut, the whole line is treated as already switched and stays in the current piece.
    bool switched = cut.at < 0;
    int64_t offset = 0;
    lineEnded = false;
    while (!lineEnded && m_in.ReadLinePiece(piece, lineEnded)) {
        const int64_t size = static_cast<int64_t>(piece.size());
        if (!switched && cut.at < offset + size) {
            m_out.Write(piece.substr(0, static_cast<size_t>(cut.at - offset)));
            if (!ChangePiece())
                return false;
            switched = true;
        }
        if (!switched) {
            m_out.Write(piece);
        } else {
            // The dropped bytes can span pieces. For example, a cut at 100 with skip 6 in a piece
            // covering bytes 96–103 writes 4 bytes and then nothing (10 clamps to 8). The next
            // piece, at offset 104, starts at byte 2.
            const int64_t begin = std::clamp<int64_t>(resume - offset, 0, size);
            m_out.Write(piece.substr(static_cast<size_t>(begin)));
        }
        offset += size;
    }
    // If the reread never reached the cut, the piece still changes, as the first pass decided.
    if (!switched && !ChangePiece())
        return false;
    m_out.Write(kLineEnd);
    return true;
}

bool FileSplitter::ChangePiece() {
    // If the close fails, no next piece is opened.
    return ClosePiece() && NextPiece();
}

bool FileSplitter::NextPiece() {
    const std::string pieceName = PieceName(m_name, m_pieces);
    if (!CreatePiece(m_folder + pieceName, pieceName))
        return false;
    // The count rises only after a piece is created, so RemovePieces deletes only files that
    // exist.
    ++m_pieces;
    if (m_settings.way != 0 && *m_onPiece)
        (*m_onPiece)(m_pieces - 1, m_piecePath);
    return true;
}

bool FileSplitter::CreatePiece(const std::string& path, const std::string& shownName) {
    // The path and name are stored before the attempt, so ReportFailure shows the piece that
    // failed.
    m_piecePath = path;
    m_pieceName = shownName;
    // Writing through a link would land outside the cut folder.
    if (!m_out.Create(path, /*followLink=*/false)) {
        ReportFailure();
        return false;
    }
    return true;
}

bool FileSplitter::ClosePiece() {
    if (m_out.Close())
        return true;
    // A piece cut short (a full disk) would become a page with part of the text missing.
    FileSystem::DeleteFile(m_piecePath);
    ReportFailure();
    return false;
}

void FileSplitter::ReportFailure() const {
    if (m_behaviour.failureReport == FailureReport::Nothing)
        return;
    const std::string& shown =
        m_behaviour.failureReport == FailureReport::PiecePath ? m_piecePath : m_pieceName;
    ShowMessage(CodePage::Text("不能建立文件") + shown, CodePage::Text("文件建立失败"));
}

void FileSplitter::RemovePieces() {
    // Piece names are rebuilt from m_name and the numbers 0 to m_pieces − 1.
    for (int number = 0; number < m_pieces; ++number)
        FileSystem::DeleteFile(m_folder + PieceName(m_name, number));
}
