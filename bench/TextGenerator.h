// Deterministic generators of the benchmark inputs: prose in ASCII and in GBK Chinese.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

/// English-like prose wrapped at about 72 columns, CR LF line ends, a blank line between
/// paragraphs and now and then a "<", ">" or "&". False when `path` cannot be written.
bool WriteAsciiText(const std::string& path, int64_t bytes);

/// A GBK Chinese novel: indented paragraphs with CR LF line ends and a chapter heading
/// ("第N章" and a name) about every 20 KB. False when `path` cannot be written.
bool WriteChineseText(const std::string& path, int64_t bytes);

/// GBK Chinese sentences on one line with no line end. False when `path` cannot be written.
bool WriteChineseLine(const std::string& path, int64_t bytes);

/// `count` short GBK texts named text00001.txt and on, each of about `bytes` bytes and
/// opening with a heading line. False when a file cannot be written.
bool WriteChineseTexts(const std::string& folder, int count, int64_t bytes);

} // namespace bench
