#include "platform/qt/readable_fields.h"

namespace lrd::qt {

QPalette WithReadableDisabledFields(QPalette p) {
  p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
  // The window's back, as a read-only field shows: plainly not for typing.
  p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Window));
  return p;
}

}  // namespace lrd::qt
