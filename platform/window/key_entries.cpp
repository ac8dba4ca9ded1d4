#include "platform/window/key_entries.h"

#include <GL/freeglut.h>

#include "platform/window/key_scan_codes.h"

namespace {

constexpr unsigned char DeleteCharacter = 127;
constexpr int DeleteScanCode = 83;
// Ctrl+@ (Ctrl+Space on X) gives a zero character; the PC reports it as scan code 3.
constexpr int CtrlAtScanCode = 3;

std::string ScanCodeEntry(int scanCode) {
    std::string entry(1, '\0');
    entry += static_cast<char>(scanCode);
    return entry;
}

}  // namespace

std::string KeyEntryForCharacter(unsigned char key, int modifiers) {
    // X reports the Delete key as the character 127; on the PC it is a key without a character.
    if (key == DeleteCharacter) return ScanCodeEntry(DeleteScanCode);
    if (key == 0) return ScanCodeEntry(CtrlAtScanCode);
    if (const auto scanCode = LetterScanCode(key)) {
        if (modifiers & GLUT_ACTIVE_ALT) return ScanCodeEntry(*scanCode);
        // X already gives Ctrl with a letter as its control code; this covers a server that does not.
        if (modifiers & GLUT_ACTIVE_CTRL) return std::string(1, static_cast<char>((key & 0x1F)));
    }
    return std::string(1, static_cast<char>(key));
}

std::string KeyEntryForSpecialKey(int key) {
    if (const auto scanCode = SpecialKeyScanCode(key)) return ScanCodeEntry(*scanCode);
    return {};
}
