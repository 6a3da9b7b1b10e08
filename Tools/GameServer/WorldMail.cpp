// Mail: every role finds the letters of the mail table in its mail box, told at each entry (12301)
// with their sender, subject and text.
#include "Tools/GameServer/WorldSignIn.h"

#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

void WorldSignIn::SendMail(Session& to)
{
    S2CStructMailList list;
    for (const MailRule& letter : m_Tables.Mail())
    {
        StructMail* mail = list.add_field1();
        mail->set_field1(letter.id);
        mail->set_field2(letter.sender);
        mail->set_field3(letter.subject);
        mail->set_field4(letter.text);
    }
    m_Replies.Send(to, 12301, list);
}

} // namespace gameserver
