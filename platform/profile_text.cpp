/*
 * Reads and rewrites the text of an initialisation file in memory. SplitLines cuts the bytes into
 * Line records, and it decodes only the lines that may be headers or keys, through the encoding's
 * read function. FindSection and FindKey then match names after trimming, comparing them without
 * regard to ASCII case. FindProfileValue returns the trimmed value of the first match.
 * SetProfileValue rebuilds the file: it copies every other line byte for byte and replaces,
 * inserts or appends one key line, encoded through the encoding's write function.
 */
#include "platform/profile_text.hpp"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// A text of blanks only gives an empty view; otherwise the span from the first to the last
// non-blank byte, so "  a b \r" gives "a b".
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII letters are folded, so the bytes of GBK or UTF-8 characters must match exactly;
// blanks around either name are ignored.
bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of the file: its bytes, line break included (the last line may have none), and
// its text without the line break. Only a line that can be a section header or a key is
// read as text; the rest (comments, blank lines, whatever else) is only ever copied.
struct Line {
  std::string_view whole;
  std::string text;

  // A header is any trimmed text starting with "["; the name runs to the first "]", or to the end
  // when there is none, so "[ Opt " reads as "Opt".
  std::optional<std::string_view> SectionName() const {
    const std::string_view c = Trim(text);
    if (c.empty() || c.front() != '[') return std::nullopt;
    const auto close = c.find(']');
    return Trim(c.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  }
  bool IsComment() const {
    const std::string_view c = Trim(text);
    return !c.empty() && c.front() == ';';
  }
  // Headers and ";" comments are never keys, even when they hold "="; the key is the trimmed text
  // before the first "=", and it may be empty.
  std::optional<std::string_view> KeyName() const {
    if (SectionName() || IsComment()) return std::nullopt;
    const auto equals = text.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return Trim(std::string_view(text).substr(0, equals));
  }
  // Only called on lines KeyName accepted, so the "=" is always there.
  std::string_view Value() const { return Trim(std::string_view(text).substr(text.find('=') + 1)); }
  // The trailing run of "\r" and "\n" bytes: "a=1\r\n" yields "\r\n", and a last line without a
  // break yields an empty view.
  std::string_view LineBreak() const {
    std::size_t end = whole.size();
    while (end > 0 && (whole[end - 1] == '\n' || whole[end - 1] == '\r')) --end;
    return whole.substr(end);
  }
};

std::string ReadAsIs(std::string_view bytes) { return std::string(bytes); }

std::vector<Line> SplitLines(std::string_view bytes, const ProfileEncoding &encoding) {
  // Without a read function the bytes are taken as they are.
  const auto &read = encoding.read ? encoding.read : ReadAsIs;
  std::vector<Line> lines;
  for (std::string_view rest = bytes; !rest.empty();) {
    const auto end = rest.find('\n');
    // Each piece keeps its "\n"; what follows the last "\n" forms a final line without one, and
    // empty input yields no lines at all.
    const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
    Line line{rest.substr(0, length), {}};
    rest.remove_prefix(length);
    std::string_view content = line.whole.substr(0, line.whole.size() - line.LineBreak().size());
    // The UTF-8 mark is dropped only from the first line's text, so that a header on that line is
    // still recognised; whole keeps the mark for copying.
    if (lines.empty() && content.starts_with(kByteOrderMark)) {
      content.remove_prefix(kByteOrderMark.size());
    }
    // "[" and "=" are single bytes in GBK and UTF-8 alike, never part of a longer character.
    if (Trim(content).starts_with('[') || content.find('=') != std::string_view::npos) {
      line.text = read(content);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The lines of the first matching section: [begin, end) after its header line.
struct SectionRange {
  std::size_t header;
  std::size_t end;
};

// Only the first header of that name counts; its range stops at the next header of any name, or at
// the end of the file.
std::optional<SectionRange> FindSection(const std::vector<Line> &lines, std::string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto found = lines[i].SectionName();
    if (!found || !SameName(*found, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !lines[end].SectionName()) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

// The first matching key in the range wins; any duplicates after it are neither read nor changed.
std::optional<std::size_t> FindKey(const std::vector<Line> &lines, SectionRange section,
                                   std::string_view key) {
  for (std::size_t i = section.header + 1; i < section.end; ++i) {
    const auto found = lines[i].KeyName();
    if (found && SameName(*found, key)) return i;
  }
  return std::nullopt;
}

// Line breaks inside the value become spaces, so a value can never add lines to the file.
std::string OneLine(std::string_view value) {
  std::string out(Trim(value));
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view bytes, std::string_view section,
                                            std::string_view key, const ProfileEncoding &encoding) {
  const std::vector<Line> lines = SplitLines(bytes, encoding);
  const auto range = FindSection(lines, section);
  if (!range) return std::nullopt;
  const auto index = FindKey(lines, *range, key);
  if (!index) return std::nullopt;
  return std::string(lines[*index].Value());
}

std::string SetProfileValue(std::string_view bytes, std::string_view section, std::string_view key,
                            std::string_view value, const ProfileEncoding &encoding) {
  const auto &write = encoding.write ? encoding.write : ReadAsIs;
  const std::vector<Line> lines = SplitLines(bytes, encoding);
  // Built as UTF-8 text and converted once by write: key " Key " with value " a\nb " becomes
  // "Key=a b".
  const std::string keyLine = write(std::string(Trim(key)) + "=" + OneLine(value));
  std::string out;
  // An unterminated last line is first ended with "\r\n"; then the new line is added with its own
  // "\r\n".
  const auto appendLine = [&out](std::string_view line) {
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    out += line;
    out += "\r\n";
  };

  const auto range = FindSection(lines, section);
  // A missing section is appended after the unchanged bytes, its header first and then the key
  // line.
  if (!range) {
    out = std::string(bytes);
    appendLine(write("[" + std::string(Trim(section)) + "]"));
    appendLine(keyLine);
    return out;
  }

  const auto keyIndex = FindKey(lines, *range, key);
  // Without the key, the new line goes after the section's last line that is not blank.
  std::size_t insertAfter = range->header;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    if (!Trim(lines[i].whole).empty()) insertAfter = i;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The replaced line keeps the old line's break, so a last line without one stays without one.
    if (keyIndex && i == *keyIndex) {
      out += keyLine;
      out += lines[i].LineBreak();
      continue;
    }
    out += lines[i].whole;
    // Here out ends with the copied line, so appendLine adds "\r\n" before the key line only when
    // that line had no break.
    if (!keyIndex && i == insertAfter) appendLine(keyLine);
  }
  return out;
}
