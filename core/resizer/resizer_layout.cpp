#include "core/resizer/resizer_layout.h"

#include <algorithm>
#include <cmath>

namespace lrd {

namespace {

// Ratios are kept to 4 decimal places; all arithmetic runs in ten-thousandths so that
// the results are exact decimals cut toward zero, as the rules ask.
constexpr std::int64_t kScale = 10000;

std::int64_t Ratio(std::int32_t now, std::int32_t initial) {
  if (initial <= 0) return kScale;  // a window that opened without size scales nothing
  return std::llround(static_cast<double>(now) * kScale / initial);
}

// Whole part of v / kScale, toward zero.
std::int32_t Whole(std::int64_t v) { return static_cast<std::int32_t>(v / kScale); }

struct Axis {
  std::int32_t initial, current;  // window extent
  std::int64_t ratio;
};

// One axis of one control: `rule` is the horizontal rule code (vertical ones shifted
// down by a byte), p0 the recorded position, fixedLength whether its length is kept.
std::int32_t Place(std::uint16_t rule, const Axis& a, std::int32_t p0, bool fixedLength) {
  switch (rule) {
    case kRuleKeepX: return p0;
    case kRuleRight: {
      const std::int64_t d = a.initial - p0;
      return fixedLength ? static_cast<std::int32_t>(a.current - d) : Whole(a.current * kScale - d * a.ratio);
    }
    case kRuleLeft: return fixedLength ? p0 : Whole(p0 * a.ratio);
    case kRuleCentreX: {
      const std::int64_t d = Whole(p0 * kScale - a.initial * kScale / 2);
      const std::int64_t half = a.current * kScale / 2;
      return Whole(half + (fixedLength ? d * kScale : d * a.ratio));
    }
    default: return Whole(p0 * a.ratio);
  }
}

// Nearest edge: the far edge when the control is nearer to it than to the near edge.
std::uint16_t Nearest(std::int32_t extent, std::int32_t p0, std::int32_t len0, std::uint16_t far,
                      std::uint16_t nearEdge) {
  return extent - p0 - len0 < p0 ? far : nearEdge;
}

void RuleFor(ResizeKind kind, ResizerMode mode, ResizerEntry& e) {
  if (mode == ResizerMode::ScaleAll) return;
  switch (kind) {
    case ResizeKind::Button:
      e.rule = kRuleNearestX | kRuleNearestY;
      e.fixed = kFixedWidth | kFixedHeight;
      break;
    case ResizeKind::Choice: e.fixed = kFixedWidth | kFixedHeight; break;
    case ResizeKind::Field: e.fixed = kFixedHeight; break;
    default: break;
  }
}

}  // namespace

ResizerMode ResizerModeOf(std::int32_t strategy) {
  return strategy == 2 ? ResizerMode::ByKind : ResizerMode::ScaleAll;
}

ResizerState ResizerRecord(const ui::Rect& window, std::vector<ResizerControlInfo> controls, ResizerMode mode) {
  ResizerState s{mode, window, window, {}, false};
  if (mode == ResizerMode::Off) return s;
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ResizerControlInfo& a, const ResizerControlInfo& b) { return a.control < b.control; });
  for (const ResizerControlInfo& c : controls) {
    if (c.kind == ResizeKind::NotRecorded) continue;
    ResizerEntry e{c.control, c.kind, kRuleScale, 0, c.rect};
    RuleFor(c.kind, mode, e);
    s.controls.push_back(e);
  }
  return s;
}

std::vector<ControlPlace> ResizerLayout(ResizerState& s, const ui::Rect& current) {
  if (s.mode == ResizerMode::Off) return {};
  if (s.mode == ResizerMode::Once) {  // the first call arranges, whatever the size
    if (s.applied) return {};
    s.applied = true;
  }
  if (current.w == s.last.w && current.h == s.last.h) return {};
  s.last = current;
  const Axis h{s.initial.w, current.w, Ratio(current.w, s.initial.w)};
  const Axis v{s.initial.h, current.h, Ratio(current.h, s.initial.h)};

  std::vector<ControlPlace> places;
  places.reserve(s.controls.size());
  for (const ResizerEntry& e : s.controls) {
    const bool fixedW = e.fixed & kFixedWidth, fixedH = e.fixed & kFixedHeight;
    const ui::Rect& r = e.rect;
    ControlPlace p{e.control,
                   {Whole(r.x * h.ratio), Whole(r.y * v.ratio), fixedW ? r.w : Whole(r.w * h.ratio),
                    fixedH ? r.h : Whole(r.h * v.ratio)},
                   e.kind == ResizeKind::String && r.w == 1};
    std::uint16_t hr = e.rule & 0xFF;
    std::uint16_t vr = static_cast<std::uint16_t>((e.rule & 0xFF00) >> 8);
    if (hr == kRuleNearestX) hr = Nearest(s.initial.w, r.x, r.w, kRuleRight, kRuleLeft);
    if (vr == kRuleNearestY >> 8) vr = Nearest(s.initial.h, r.y, r.h, kRuleBottom >> 8, kRuleTop >> 8);
    if (h.ratio != kScale) p.rect.x = Place(hr, h, r.x, fixedW);
    if (v.ratio != kScale) p.rect.y = Place(vr, v, r.y, fixedH);
    places.push_back(p);
  }
  return places;
}

}  // namespace lrd
