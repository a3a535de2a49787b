// The batch run: every text of one folder into pages in another, then the index page.
#pragma once

#include "settings/SettingsRecords.h"

#include <string>

/// What a front end shows of a run while it goes.
class BatchObserver {
public:
    virtual ~BatchObserver() = default;
    /// A status text (code page), as the main window shows it.
    virtual void Status(const std::string& text) = 0;
    /// Pages done so far of those planned: before each page and once after the last.
    virtual void Progress(int done, int total) { (void)done, (void)total; }
};

struct BatchSettings {
    StyleSettings style;
    CutSettings cut;
    IndexSettings index;
    OtherSettings other;
};

/// Drives the engine for one Generate press. Messages go through the message sink; the run
/// goes on past pages that fail and stops early only where the result says so.
class BatchRun {
public:
    enum class Result {
        Finished,           ///< Reached the final status "完成".
        StoppedEmptyFolder, ///< An input or output folder text was empty.
        StoppedNoTexts,     ///< The source folder held no text file.
    };

    BatchRun(BatchSettings settings, BatchObserver& observer);

    /// Folder texts may lack their final "/"; it is added.
    Result Run(std::string inputFolder, std::string outputFolder);

private:
    BatchSettings m_settings;
    BatchObserver& m_observer;
};
