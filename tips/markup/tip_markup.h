#pragma once
// The tip mark-up: a tip text read line by line into its pieces (text pieces, rules,
// buttons, bullets, web links and links to other tips, each link with a region over
// it), in the order they arise.
//
//   Adressen anlegen|und <B1> drücken      two text pieces and a button
//   <HR>                                  a rule
//   Siehe <LNK Neue Adresse> und <https://example.org>
#include <string>
#include <string_view>
#include <vector>

namespace lrd {

// Types as the pieces carry them ("String", "Line", ...); compared in upper case.
inline constexpr std::string_view kPieceString = "String";
inline constexpr std::string_view kPieceLine = "Line";
inline constexpr std::string_view kPieceButton = "BUTTON";
inline constexpr std::string_view kPieceBullet = "BULLET";
inline constexpr std::string_view kPieceWebLink = "HTTP";
inline constexpr std::string_view kPieceTipLink = "LNK";
inline constexpr std::string_view kPieceRegion = "REGION";

struct TipPiece {
  std::string name;  // "S  1", "B1", "HTTP1", "LNK1", "Region1"; blank for a rule or empty line
  std::string type;
  std::string text;  // the web address of "HTTP", the link text of "LNK"
  int index = 0;     // from 1; the piece's control is 299 + index
  int line = 0;      // from 1
};

struct TipMarkup {
  std::vector<TipPiece> pieces;
  // Lines holding a tag that never reached its ">", once per broken tag.
  std::vector<int> brokenTagLines;
};

TipMarkup ReadTipMarkup(std::string_view tipText);

bool SamePieceType(std::string_view a, std::string_view b);

}  // namespace lrd
