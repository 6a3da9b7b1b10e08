#pragma once
// The union skills as the other families reach them: told to an entering role.

namespace gameserver
{

class Session;

class UnionSkills
{
public:
    // Union skills (WorldUnionSkills.cpp): the union's skill ids, a member's level of one, and an
    // upgrade for contribution.
    virtual void SendUnionSkills(Session& to) = 0;

protected:
    ~UnionSkills() = default;
};

} // namespace gameserver
