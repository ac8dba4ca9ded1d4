#pragma once

// Signal aspects as lamps. A dark lamp is a black disc; a lit lamp is a disc in the lamp slot the caller
// names, and the routine that lights it sets that slot's colour, so a later palette change of the slot
// recolours every lamp lit in it without a redraw. Aspect codes are "GR", "GL", "RD" and "GEDOOFD" in any
// case; every other text shows the signal dark.

#include <cstdint>
#include <string>

// The three lamps of the main signal at signal position (X, Y).
void ShowLampColumn(std::int16_t X, std::int16_t Y, std::int16_t LampSlot, std::string AspectCode);

// The lamp column, then the speed indicator with `Symbol` in `IndicatorSlot`, whatever the aspect.
void ShowMainSignal(std::int16_t X, std::int16_t Y, std::int16_t LampSlot, std::string AspectCode,
                    std::int16_t IndicatorSlot, std::int16_t Symbol);

// The three lamps of the small signal at signal position (X, Y).
void ShowSmallSignal(std::int16_t X, std::int16_t Y, std::int16_t LampSlot, std::string AspectCode);

// All five signals dark, their lamp slots black and the speed indicators blank.
void DarkenAllSignals();
