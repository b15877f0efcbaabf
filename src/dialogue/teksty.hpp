// The dialogue's fixed texts, compiled to code page 852 bytes with their colour sequences.
#pragma once

#include <string_view>

extern const std::string_view tytul;
extern const std::string_view podpisDefinicji;
extern const std::string_view definicja;
extern const std::string_view zacheta;
extern const std::string_view bladBrakLiczby;
extern const std::string_view podpisOczyszczonych;
extern const std::string_view zamkniecieOczyszczonych;
extern const std::string_view podpisNieposortowanych;
extern const std::string_view zamkniecieNieposortowanych;
extern const std::string_view podpisPosortowanych;
extern const std::string_view zamknieciePosortowanych;
extern const std::string_view zachetaKoncowa;
