#pragma once

#include <string>

// Turns a to z into A to Z and changes no other byte.
std::string UpperCase(std::string text);
