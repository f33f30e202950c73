/*
 * Feeds a key press and then composed text into the queue and compares the messages taken out.
 */
#include "engine/platform/window/SdlMessageQueue.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace {

TEST(SdlMessageQueueTest, ACyrillicKeyKeepsItsPlacesCodeAndComposedTextNeedsNoKey) {
    SDL_Event key{.key = {}};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_Z;
    key.key.keysym.sym = U'я';
    SDL_Event text{.text = {.type = SDL_TEXTINPUT, .timestamp = 0, .windowID = 0, .text = "я漢Ё"}};

    Platform::SdlMessageQueue queue;
    queue.Add(key, {});
    queue.Add(text, {});
    std::vector<std::pair<int, int>> typed;
    while (const auto message = queue.Take()) {
        typed.emplace_back(message->input.key, message->input.chr);
    }
    // The first letter joins the waiting Z key as its character, the ideograph has no one-byte
    // code and is dropped, and the last letter arrives with key 0.
    EXPECT_THAT(typed, testing::ElementsAre(std::pair('Z', 0xFF), std::pair(0, 0xA8)));
}

}  // namespace
