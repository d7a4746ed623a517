#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The text of an initialisation ("profile") file, read and changed the way the Windows
// profile functions do it: "[section]" lines open sections, "key=value" lines hold
// values; section and key names match without regard to case and around white space;
// the first matching section and key win; lines starting with ";" are comments.
// Names and values are UTF-8 here; the file's bytes go through a ProfileEncoding.

// How the file's bytes read as text and how the lines written into it become bytes. Each
// line is read on its own, so that a line in another encoding (a stray byte, a comment
// pasted from elsewhere) spoils only itself. A byte-order mark at the start is no part of
// the first line's text. The default takes bytes as UTF-8 text and writes text as it is.
struct ProfileEncoding {
  std::function<std::string(std::string_view line)> read;
  std::function<std::string(std::string_view text)> write;
};

// The value of the key with surrounding white space removed, or nothing when the
// section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view bytes, std::string_view section,
                                            std::string_view key,
                                            const ProfileEncoding &encoding = {});

// The bytes with the key set to the value: an existing key's line is replaced where it
// stands, a missing key is added after the last line of its section, a missing section is
// added at the end. Every other line stays byte for byte, whatever its encoding. New lines
// end with "\r\n"; line breaks inside the value become spaces so that a value stays on its
// line.
std::string SetProfileValue(std::string_view bytes, std::string_view section, std::string_view key,
                            std::string_view value, const ProfileEncoding &encoding = {});
