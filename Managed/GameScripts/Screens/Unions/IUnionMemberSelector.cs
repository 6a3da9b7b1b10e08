// A panel whose member rows report their tap to it: the union main panel and the member
// management panel.
namespace GameScripts.Screens.Unions
{
    public interface IUnionMemberSelector
    {
        void SelectMember(long memberId);
    }
}
