// The bank's alphabet: which characters have a 7-bit code, and the code
// page 852 -> Windows-1250 step that every decoded character goes through.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lestvomat {

// CharCode(c): the code of character c as seven "0"/"1" digits, most
// significant first; empty when c has none.
using CharCodeTable = std::array<std::string, 256>;

// The alphabet of memory.sys (code page 852 codes, ascending):
//   0 (terminator), space ! " % & ' ( ) + , - . / 0-9 : ? A-Z _ a-z |,
//   128 (passes as Windows-1250 0x80, the euro sign), 129 u-umlaut,
//   130 e-acute, 132 a-umlaut, 134 c-acute, 148 o-umlaut, 150 (passes as
//   Windows-1250 0x96, the en dash), 159 c-caron,
//   160 a-acute, 162 o-acute, 166 Z-caron, 167 z-caron, 171 and 187 (pass
//   as the Windows-1250 quotation marks « and »), 172 C-caron, 208 d-stroke,
//   230 S-caron, 231 s-caron, 248 degree.
// "|" and "_" are the line-break and comma markers. The quotation marks took
// the codes of "$" and "=", and the en dash that of ";", which no question
// used: the 99 codes are all given out. A bank can only be read
// with the list it was written with: change this text only together with
// every bank built by it.
inline constexpr std::string_view CharCodeList =
    "0,32,2*,3,4*,2,15*,5,2,25*,5,2,25*,2,4,2*,2,2,14,2,9,1,2,4,1,4,1,15,21,22,1,17,";

// Builds CharCode from an alphabet list: steps "d," and runs "n*,", code
// numbers 1.. while at most 99 have been given out before an item.
CharCodeTable BuildCharCode(std::string_view list);

// The 18 code page 852 letters that Windows-1250 keeps elsewhere; every
// other code passes unchanged. Applied once: 253 gives 248, not 176.
unsigned char Cp852ToCp1250(unsigned char c);

// For the encoder: the code page 852 character of the alphabet that decodes
// to this Windows-1250 byte, if the alphabet has one.
std::optional<unsigned char> AlphabetCharOf(const CharCodeTable& charCode, unsigned char cp1250);

}  // namespace lestvomat
