#pragma once
// The report viewer's zoomed page: the page drawn at its zoom with scroll bars (the
// horizontal one only for the fixed factors). The user's scrolling and clicks go back
// to the program; the page and its scroll positions come from the control's page view.
#include <QAbstractScrollArea>
#include <functional>
#include <string>

#include "platform/report/page.h"
#include "platform/report/page_view.h"

namespace lrd::qt {

class PageImage : public QAbstractScrollArea {
 public:
  struct Input {
    std::function<void(const std::string& view)> scrolled;  // the page view with the new positions
    std::function<void()> clicked;                           // a left click on the page
  };
  PageImage(QWidget* parent, Input input);

  // Shows the page view ("page:ZOOM:X:Y:PATH"); anything else shows nothing.
  void Apply(const std::string& viewName);
  // Device pixels per thousandth of an inch at the current zoom.
  double Scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void Layout();
  // Sends the scroll bars' positions to the program when they differ from the view's.
  void TellScrolled();

  Input input_;
  report::PageView view_;
  std::optional<report::Page> page_;
  std::string path_;
  bool applying_ = false;
};

}  // namespace lrd::qt
