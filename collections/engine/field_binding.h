#pragma once
// Controls bound to a record field named as the store names it ("MTIT:Name"), so a
// collection's windows are built from its table of settings. The binding holds the
// calling thread's buffer: build it on the thread whose window shows it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/declaration.h"
#include "platform/ui/binding.h"

namespace lrd::collections {

// The field of `file`; an unknown name is a fault of the settings (std::invalid_argument).
std::shared_ptr<ui::Binding> BindField(const store::Declaration& file, std::string_view field);

// Radios that store their own texts ("LP|MC|CD") in a text field: the option box sees
// the chosen text's position (from 1; 0 for a text that is none of them).
std::shared_ptr<ui::Binding> BindChoice(const store::Declaration& file, std::string_view field, std::string choices);

}  // namespace lrd::collections
