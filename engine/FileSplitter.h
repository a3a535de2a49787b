// Splitting one text into numbered pieces by size, at a marker or at chapter headings.
#pragma once

#include "engine/LineScanner.h"
#include "platform/InputFile.h"
#include "platform/OutputFile.h"
#include "settings/SettingsRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Serves both the batch run and the wizard's planner; what differs between them is set in
/// Behaviour. Streams the source through InputFile: memory does not grow with the size of a
/// text or the length of one line.
class FileSplitter {
public:
    /// What a piece that cannot be created shows: "不能建立文件" followed by the piece's path
    /// or its name (caption "文件建立失败"), or nothing.
    enum class FailureReport { PiecePath, PieceName, Nothing };

    struct Behaviour {
        /// Mode 2: a text not larger than moreThan KB is copied unchanged into the piece
        /// folder under its own name; otherwise it is left where it is.
        bool copySmallFiles = true;
        FailureReport failureReport = FailureReport::PiecePath;
    };

    enum class Result {
        NotOpened,  ///< The source cannot be opened; nothing written, nothing shown.
        Whole,      ///< Mode 2 and not larger than moreThan KB (copied when asked).
        Split,      ///< Every piece written (none for an empty text in way 0 or another way).
        Stopped,    ///< A piece (or the copy) could not be created or written; reported as
                    ///< Behaviour says, earlier pieces stay.
        ReadFailed, ///< The source failed while being read; its pieces were removed.
    };

    /// Called for every piece: in ways 1 and 2 when it is created, in way 0 when it is
    /// complete.
    using PieceHandler = std::function<void(int number, const std::string& path)>;

    FileSplitter(const CutSettings& settings, Behaviour behaviour);

    /// Splits `sourcePath` into pieceFolder + PieceName(name, n). With mode 2, sizes up to
    /// moreThan KB are not split. Mode 0 is not looked at: callers decide whether to split.
    Result Split(const std::string& sourcePath, const std::string& pieceFolder,
                 const std::string& name, const PieceHandler& onPiece = {});

    /// `name` with every "." replaced by "[number].".
    static std::string PieceName(std::string_view name, int number);

private:
    /// Where a line is cut: bytes before `at` stay in the current piece, `skip` bytes after
    /// it are dropped, the rest opens the next piece. `at` < 0 keeps the line whole.
    struct Cut {
        int64_t at = -1;
        int64_t skip = 0;
    };

    Result CopyWhole();
    Result SplitBySize();
    Result SplitByLines();
    bool CutLine(std::string_view line);
    bool CutLongLine(int64_t lineStart, std::string_view piece, bool lineEnded);
    Cut Decide(int64_t first, int64_t second) const;
    bool ChangePiece();
    bool NextPiece();
    bool CreatePiece(const std::string& path, const std::string& shownName);
    bool ClosePiece();
    void ReportFailure() const;
    void RemovePieces();

    CutSettings m_settings;
    Behaviour m_behaviour;
    std::string_view m_needles[LineScanner::kMaxNeedles];
    size_t m_needleCount = 0;

    InputFile m_in;
    OutputFile m_out;
    std::unique_ptr<char[]> m_block;
    std::string m_held;
    LineScanner m_scanner;

    std::string m_folder;
    std::string m_name;
    const PieceHandler* m_onPiece = nullptr;
    int m_pieces = 0; ///< Pieces created so far; the last one is the open one.
    bool m_readFailed = false;
    std::string m_piecePath;
    std::string m_pieceName;
};
