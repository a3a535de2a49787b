// Driver commands that call the engine in process: a page, a split, an index page.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// page TEMPLATE SOURCE PAGE: one CPageMaker::MakePage call. Returns the exit status (1 when
/// the page was not written).
int RunPage(const std::vector<std::string>& args);

/// cut size|chapter SOURCE FOLDER: one CPageMaker::CutFile call into FOLDER (64 KB pieces,
/// or at "第…章" headings). Returns the exit status (64 on wrong arguments).
int RunCut(const std::vector<std::string>& args);

/// index list|tree PAGES ROUNDS TEMPLATE OUTPUT: builds a list of PAGES pages (in tree mode
/// inside two levels of folders), writes the index page ROUNDS times and prints the median
/// seconds of one CPageMaker::MakeIndex call. Returns the exit status (1 when no index page
/// was written).
int RunIndex(const std::vector<std::string>& args);

} // namespace bench
