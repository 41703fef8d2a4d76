#pragma once

#include "framework/Picture.h"
#include "framework/Variant.h"

#include <cstdint>
#include <memory>

// The record a SidebarListbox keeps with each of its rows, in the list's own
// row tag: whether the row is a section header, its picture, whether it is a
// plain row (0) or a folder (1), the caller's tag, and its count badge. The
// list owns it; it goes with its row.
class SidebarListboxData {
public:
    SidebarListboxData() = default;
    SidebarListboxData(bool isHeader, PictureRef picture, int32_t rowType, Variant tag)
        : RowIsHeader(isHeader), RowPicture(std::move(picture)), RowType(rowType), RowTag(std::move(tag)) {}

    bool RowIsHeader = false;
    PictureRef RowPicture;
    int32_t RowType = 0;
    Variant RowTag;
    bool RowShowCount = false;
    int32_t RowCountBoxValue = 0;
};

using SidebarListboxDataRef = std::shared_ptr<SidebarListboxData>;
Q_DECLARE_METATYPE(SidebarListboxDataRef)
