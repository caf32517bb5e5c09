// The columns a list format string describes, as far as showing the page needs them:
// width in dialog units, header text and alignment ("80L(2)|M~Name~@s20@20R~Ort~").
#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace lrd::qt {

struct ListColumn {
  int width = 0;
  QString header;
  Qt::Alignment alignment = Qt::AlignLeft;
  // Where the column's value and, for a "*" column, its four colour values sit in a
  // queue row (the colours: foreground, background, selected ones; -1 the default).
  int valueField = 0;
  int colourField = -1;
};

std::vector<ListColumn> ParseListFormat(std::string_view format);

}  // namespace lrd::qt
