#include "platform/qt/dialog_units.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace lrd::qt {
namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

QFont QtFont(const ui::Font& font) {
  const QString face = QString::fromStdString(font.face);
  QFont f(face.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 ? QString("Sans Serif") : face);
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(font.size > 0 ? font.size : 8);
  f.setWeight(static_cast<QFont::Weight>(font.weight > 0 ? font.weight : 400));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

DialogUnits::DialogUnits(const QFont& font) {
  // The average width of the letters, as the dialog-unit base is defined, but never
  // less than a digit's: the windows were laid out so that a column or entry holds as
  // many characters as its picture, and numbers (postcodes, telephone numbers) are the
  // widest text they hold in the desktop's fonts.
  static const QString kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static const QString kDigits = "0123456789";
  const QFontMetricsF metrics(font);
  charWidth_ = std::max(metrics.horizontalAdvance(kLetters) / kLetters.size(),
                        metrics.horizontalAdvance(kDigits) / kDigits.size());
  charHeight_ = Round(metrics.height());
  if (charWidth_ <= 0) charWidth_ = 6;
  if (charHeight_ <= 0) charHeight_ = 13;
}

int DialogUnits::X(int units) const { return Round(units * charWidth_ / 4.0); }
int DialogUnits::Y(int units) const { return Round(units * charHeight_ / 8.0); }
int DialogUnits::UnitsX(int pixels) const { return Round(pixels * 4.0 / charWidth_); }
int DialogUnits::UnitsY(int pixels) const { return Round(pixels * 8.0 / charHeight_); }

}  // namespace lrd::qt
