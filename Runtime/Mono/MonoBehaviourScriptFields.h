#pragma once
// The script-field part of a MonoBehaviour's layout, after "m_Script" and "m_Name": the fields of
// the behaviour's managed instance (MonoFieldSerialization). MonoBehaviour::Transfer calls it last,
// in each of the four transfers.
//
// Reading refuses stored data it cannot place: a behaviour without a script instance leaves its
// stored script fields unread, and a script whose stored "m_PropertiesHash" differs from the
// layout hash of its class as loaded now skips them (the data was written for another version of
// the class); each is reported once per script class.

class MonoBehaviour;

template<class TransferFunction>
void TransferScriptFields(MonoBehaviour& behaviour, TransferFunction& transfer);
