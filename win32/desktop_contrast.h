#pragma once

#include "common/contrast.h"

namespace layer {

// Whether Windows' high-contrast mode is on: SystemParametersInfoW(SPI_GETHIGHCONTRAST) and its
// flag HCF_HIGHCONTRASTON. Normal where the system cannot say. The application reads the mode by
// it unless told otherwise (TApplication::SetContrastReader).
common::ContrastMode systemContrast();

} // namespace layer
