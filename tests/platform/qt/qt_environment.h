// One QApplication for the test program, on Qt's offscreen platform unless another
// platform was asked for.
#pragma once

class QApplication;

namespace lrd::qt::testing {

QApplication& TestApplication();

}  // namespace lrd::qt::testing
