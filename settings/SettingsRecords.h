// The four blocks of a settings file as values, each with its summary sentences.
#pragma once

#include <string>

struct StyleSettings {
    std::string type;
    std::string name;
    std::string previewFile;
    std::string setFile;
    std::string optionSetFile;
    int id = 0;
    std::string styleSetupFile;
    std::string pageTemplate;
    std::string summary;
};

struct CutSettings {
    int mode = 0; ///< 0 never split, 1 always, 2 when larger than moreThan KB.
    int moreThan = 0;
    int way = 0; ///< 0 by size, 1 at a marker, 2 at chapter headings.
    int cutSize = 0;
    int distance = 0;
    std::string cutFlag;
    std::string word1;
    std::string word2;
    std::string summary;
};

struct IndexSettings {
    int mode = 0; ///< 0 no index page, 1 the style's own template, 2 a chosen index style.
    std::string indexStyleFile;
    std::string summary;
};

struct OtherSettings {
    std::string tmpDir;
    int fileNameType = 0;
    int titleNameType = 0;
    int titleLines = 0;
    std::string summary;
};
