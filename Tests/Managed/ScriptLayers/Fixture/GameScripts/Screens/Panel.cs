namespace GameScripts.Screens
{
    public class Panel
    {
        public class Row { }
    }
}
