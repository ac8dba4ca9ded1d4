#pragma once

#include <string>

// Turns a to z into A to Z and changes no other byte.
char UpperCaseByte(char byte);
std::string UpperCase(std::string text);
