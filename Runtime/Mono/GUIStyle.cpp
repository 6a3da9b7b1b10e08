/*
 * Runs a style through the serializer's passes and keeps its switches at 0 or 1. Writing, reading
 * and type-tree building share one template, so field order, names and align flags cannot drift
 * apart between them. Remapping needs only references and walks those alone, in the order the full
 * layout meets them. A field added to the template therefore reaches three passes at once, but a
 * new reference must also be added to the remap.
 */
#include "Runtime/Mono/GUIStyle.h"

#include "Runtime/Mono/ScriptFieldTransferPrimitives.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Entry i names m_States[i], so this order must match the array's, and it is also the order in the
// stream.
const char* const kStateNames[GUIStyle::kStateCount] = {
    "m_Normal", "m_Hover", "m_Active", "m_Focused", "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused",
};
const char* const kOffsetNames[GUIStyle::kOffsetCount] = { "m_Border", "m_Margin", "m_Padding", "m_Overflow" };

template<class TransferFunction>
void TransferState(TransferFunction& transfer, GUIStyleState& state, const char* name)
{
    // Only the type tree needs the state as a named parent node; the data itself is just the
    // reference followed by the colour.
    if constexpr (TransferFunction::IsBuildingTypeTree())
        transfer.BeginField(name, "GUIStyleState", &state, kNoTransferFlags);
    TransferReferenceAs(transfer, state.m_Background, "m_Background", "PPtr<Texture2D>", kNoTransferFlags);
    transfer.Transfer(state.m_TextColor, "m_TextColor");
    if constexpr (TransferFunction::IsBuildingTypeTree())
        transfer.EndField();
}
}

template<class TransferFunction>
void GUIStyle::TransferLayout(TransferFunction& transfer)
{
    transfer.Transfer(m_Name, "m_Name", kAlignBytesFlag);
    for (int i = 0; i < kStateCount; ++i)
        TransferState(transfer, m_States[i], kStateNames[i]);
    for (int i = 0; i < kOffsetCount; ++i)
        transfer.Transfer(m_Offsets[i], kOffsetNames[i]);
    TransferReferenceAs(transfer, m_Font, "m_Font", "PPtr<Font>", kNoTransferFlags);
    transfer.Transfer(m_FontSize, "m_FontSize");
    transfer.Transfer(m_FontStyle, "m_FontStyle");
    transfer.Transfer(m_Alignment, "m_Alignment");
    // The switches are bytes in memory but are declared as bool. Two of them go out in a row and
    // only the second carries the align flag, so the pair shares one alignment.
    TransferScalarAs(transfer, m_WordWrap, "m_WordWrap", "bool", kNoTransferFlags);
    TransferScalarAs(transfer, m_RichText, "m_RichText", "bool", kAlignBytesFlag);
    transfer.Transfer(m_TextClipping, "m_TextClipping");
    transfer.Transfer(m_ImagePosition, "m_ImagePosition");
    transfer.Transfer(m_ContentOffset, "m_ContentOffset", kManagedVectorFlag);
    transfer.Transfer(m_FixedWidth, "m_FixedWidth");
    transfer.Transfer(m_FixedHeight, "m_FixedHeight");
    TransferScalarAs(transfer, m_StretchWidth, "m_StretchWidth", "bool", kNoTransferFlags);
    TransferScalarAs(transfer, m_StretchHeight, "m_StretchHeight", "bool", kAlignBytesFlag);
}

void GUIStyle::TransferWrite(WriteStreamTransfer& transfer) { TransferLayout(transfer); }

void GUIStyle::TransferRead(ReadStreamTransfer& transfer) { TransferLayout(transfer); }

void GUIStyle::TransferTypeTree(TypeTreeBuildTransfer& transfer) { TransferLayout(transfer); }

void GUIStyle::TransferRemap(ReferenceRemapTransfer& transfer, TransferMetaFlags metaFlags)
{
    // Pushed and popped under the same condition, so the transfer's flags are balanced on return.
    if (metaFlags != kNoTransferFlags)
        transfer.PushMetaFlag(metaFlags);
    for (GUIStyleState& state : m_States)
        TransferReferenceAs(transfer, state.m_Background, "m_Background", "PPtr<Texture2D>", kNoTransferFlags);
    TransferReferenceAs(transfer, m_Font, "m_Font", "PPtr<Font>", kNoTransferFlags);
    if (metaFlags != kNoTransferFlags)
        transfer.PopMetaFlag();
}

void GUIStyle::Assign(GUIStyle& destination, const GUIStyle& source)
{
    destination = source;
    // The plain copy takes the switch bytes as they are; a 2 in the source becomes 1 here.
    destination.NormalizeSwitches();
}

void GUIStyle::NormalizeSwitches()
{
    m_WordWrap = m_WordWrap != 0;
    m_RichText = m_RichText != 0;
    m_StretchWidth = m_StretchWidth != 0;
    m_StretchHeight = m_StretchHeight != 0;
}
