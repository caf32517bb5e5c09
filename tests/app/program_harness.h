// The whole program in-process with the Qt renderer, driven the way a person drives it:
// through Qt's own key and mouse input on the real widgets.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/renderer.h"
#include "platform/qt/window_view.h"

class QLineEdit;
class QTableWidget;

namespace lrd::app::testing {

// Starts the program in the test's folder and runs steps inside Qt's loop once the frame
// shows and is the active window; the steps end by closing the frame. Returns the exit code.
int RunProgram(const std::function<void(qt::Renderer&, qt::FrameView&)>& steps);

// GUI thread: the view of the window with that title or label, once the program has
// opened it and settled; null after the time-out.
qt::WindowView* WaitForWindow(qt::Renderer& renderer, std::string_view titleOrLabel);
// The widget of a window's control by its USE name; null when there is none.
QWidget* ControlWidget(qt::Renderer& renderer, qt::WindowView& view, std::string_view use);
// The widget of a window's control as that widget class; null when there is none or it
// is another kind of widget.
template <class W>
W* Control(qt::Renderer& renderer, qt::WindowView& view, std::string_view use) {
  return qobject_cast<W*>(ControlWidget(renderer, view, use));
}
// The table of a window's list control; null when there is none.
QTableWidget* ListTable(qt::Renderer& renderer, qt::WindowView& view, std::string_view use = "?Browse:1");
// GUI thread: true once the window with that title or label has closed and the program
// has settled; false after the time-out.
bool WaitForClose(qt::Renderer& renderer, std::string_view titleOrLabel);
// The frame's menu entry by its menu's and its own caption ("Lar&ido", "&Adressen").
QAction* MenuEntry(qt::FrameView& frame, const QString& menu, const QString& entry);
// GUI thread: chooses the frame's menu entry and waits for the window it opens (by title
// or label); null when the entry is missing or disabled or the window did not open.
qt::WindowView* OpenFromMenu(qt::Renderer& renderer, qt::FrameView& frame, const QString& menu, const QString& entry,
                             std::string_view window);
// GUI thread: the browse opened from the frame's menu entry, then the form its Insert
// button opens, waited for by label; null when either did not open.
qt::WindowView* OpenNewFromMenu(qt::Renderer& renderer, qt::FrameView& frame, const QString& menu,
                                const QString& entry, std::string_view browse, std::string_view form);
// The frame's MDI windows with that label, in the order they were opened.
std::vector<qt::ChildView*> ChildWindows(qt::FrameView& frame, std::string_view label);
// The frame's toolbar button with that tooltip ("Software"); null when there is none.
QAction* ToolbarButton(qt::FrameView& frame, const QString& tip);
// The list's column with that header; -1 when there is none.
int ColumnHeaded(const QTableWidget& table, const QString& header);
// The texts of the list's column with that header, row by row.
QStringList ColumnTexts(const QTableWidget& table, const QString& header);
// The mouse on the window's sheet tab with that caption.
void ClickTab(qt::WindowView& view, const QString& caption);

// Keys typed into whatever has Qt's focus now, as a person types them.
void Type(const QString& text);
void Press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Click(QWidget* widget);
// Clicks the tab with that caption on the window's sheet "?CurrentTab".
void ChooseTab(qt::Renderer& renderer, qt::WindowView& view, const QString& caption);
// The entry's text replaced by typing, as a person does: focus, select all, type.
void Retype(QLineEdit* entry, const QString& text);

// GUI thread: the message box the program shows, once it shows; null after the time-out.
QMessageBox* WaitForMessage();
// Clicks the box's button and waits until the program has settled.
void Answer(QMessageBox& box, QMessageBox::StandardButton button);
// Answers the box shown now and every one that follows it with `button`, or OK where a
// box lacks it; the boxes' captions, in order.
QStringList AnswerEveryMessage(QMessageBox::StandardButton button);

}  // namespace lrd::app::testing
