/*
 * Holds the text of the credits as a table of sections, each with a heading key and its rows. The
 * order of the table is the order on the screen, as CreditsScreen draws it from front to back and
 * works out the height of the list as it goes. A heading is looked up in the string table, whereas
 * a row is drawn just as it is written here.
 */
#include "src/Screens/Credits.h"

// The game's cast in the crew's roles; the libraries under a heading of their own, and the tools among the thanks.
const std::vector<CreditsSection>& GetCreditsSections() {
    // Built on the first call and kept for later ones. The views refer to string literals, which
    // last as long as the program; a view of a temporary string would be left dangling.
    static const std::vector<CreditsSection> kSections = {
        {"CREDITS_PRODUCERS", {"OLD TOBIN, THE LAMPLIGHTER", "WREN, THE APPRENTICE", "THE LAMPLIGHTER'S KEY"}},
        {"CREDITS_PROJECT_MANAGER", {"THE POCKET WATCH"}},
        {"CREDITS_SCENARIO", {"THE VILLAGE OF FENWOLD"}},
        {"CREDITS_GAME_DESIGN", {"THE WORKSHOP AND THE LOFT"}},
        {"CREDITS_HEAD_OF_PROGRAMMING", {"THE GREAT GEAR"}},
        {"CREDITS_PROGRAMMING",
         {"LUA", "SDL", "SDL IMAGE", "EPOXY", "SQUISH", "LIBSNDFILE", "THEORA AND OGG", "TINYXML", "EXPAT", "SIMPLEINI",
          "LIBZIP", "BOOST"}},
        {"CREDITS_ART_DIRECTOR", {"THE GREAT LANTERN"}},
        {"CREDITS_LEAD_ARTIST", {"THE AURORA"}},
        // clang-format off
        {"CREDITS_ARTISTS",
         {"THE MOON", "TWO CANDLES", "THE STOVE", "THE STORM LAMP",
          "THE PAPER LANTERNS", "THE LENS", "THE BRUSH", "THE FEATHER",
          "THE SCISSORS", "THE CHISEL", "THE MALLET", "THE DIVIDERS",
          "THE HAMMER", "THE BRASS BELL", "THE KEY", "THE COMPASS",
          "THE HORSESHOE", "THE MATCHBOX", "THE TEACUP", "THE KETTLE",
          "THE YARN", "A PAIR OF MITTENS", "THREE APPLES", "THREE ACORNS",
          "THE ONIONS", "THE COBWEBS", "TWO MICE", "THREE MOTHS",
          "THE BUNTING", "THE BARREL", "THE BROOM", "THE ICICLES"}},
        // clang-format on
        {"CREDITS_QUALITY_ASSURANCE", {"THE HINT LAMP", "THE MAGNIFYING GLASS", "THE GLASSES", "THE SPYGLASS"}},
        {"CREDITS_MUSIC_SOUND", {"FENWOLD STUDIO"}},
        {"CREDITS_COMPOSER", {"THE WIND, ON THE BELL"}},
        {"CREDITS_SPECIAL_THANKS",
         {"GCC, CMAKE AND NINJA", "GOOGLETEST", "THE SANITIZERS", "PYTHON, NUMPY AND PILLOW", "LIBRSVG AND FFMPEG",
          "THE VOLLKORN TYPEFACE", "DEBIAN, MESA AND GIT", "THE LOFT, FOR THE VIEW", "THE OWL, FOR THE NIGHT SHIFT"}},
    };
    // Returned by reference, so drawing the list in each frame copies nothing.
    return kSections;
}
