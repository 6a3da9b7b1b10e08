#pragma once
// The narrow faces the families offer one another (a role's bag, its energy, ...), each registered
// at start-up by the family that owns it under the face's own type, and looked up by that type
// when a request needs it, so that a family reaches another only through the face it offers.

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Runtime/Utilities/Log.h"

namespace gameserver
{

class WorldFaces
{
public:
    template <class Face>
    void Offer(Face& face)
    {
        m_Faces[std::type_index(typeid(Face))] = &face;
    }
    // The face its family offered at start-up; every face is offered before the first request.
    template <class Face>
    Face& Get() const
    {
        auto found = m_Faces.find(std::type_index(typeid(Face)));
        if (found == m_Faces.end())
        {
            // A wiring fault of the start-up, not of any request.
            LogErrorString(std::string("game server: no family offers the face ") + typeid(Face).name());
            std::abort();
        }
        return *static_cast<Face*>(found->second);
    }

private:
    std::unordered_map<std::type_index, void*> m_Faces;
};

} // namespace gameserver
