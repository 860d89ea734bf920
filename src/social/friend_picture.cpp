/*
 * Draws a square card whose colour comes from a hash of the id and whose one letter comes from the
 * name, so the same id and name give the same picture on each call.
 */
#include "social/friend_picture.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "menu/pictures/pixel_picture.h"

namespace {

constexpr int kSize = 64;
constexpr std::array<engine::ByteColor, 6> kColours = {{{200, 70, 60, 255},
                                                        {60, 140, 210, 255},
                                                        {70, 170, 90, 255},
                                                        {210, 150, 40, 255},
                                                        {150, 80, 190, 255},
                                                        {40, 160, 160, 255}}};

// The name's first letter or digit in upper case; '?' for a name without one
// (names come from outside, in any script).
char Initial(std::string_view name) {
  // Bytes outside A-Z, a-z and 0-9 are passed over, so "élan" in UTF-8 gives 'L' and "7up" gives
  // '7'.
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  return '?';
}

}  // namespace

std::shared_ptr<engine::Texture> FriendPicture(const std::string& id, const std::string& name) {
  uint32_t hash = 2166136261u;
  // The cast makes the byte unsigned whether or not char is signed, and the unsigned product wraps
  // by definition, so the colour does not vary by platform.
  for (const char c : id) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  PixelPicture picture(kSize, kSize);
  picture.Fill(kColours[hash % kColours.size()]);
  picture.Border(3, {255, 255, 255, 255});
  const char initial[] = {Initial(name), '\0'};
  picture.Words(initial, picture.CellToFit(initial), {255, 255, 255, 255});
  return std::move(picture).ToSprite("FriendPicture", 1)->texture;
}
