// The start-up screen's status texts during the resource update, from the loader texts.
using System.Globalization;
using GameScripts.Config;

namespace GameScripts.Assets
{
    public static class StartupTexts
    {
        public static string NetworkError { get { return LoaderTextConfig.LoaderText01; } }
        public static string Checking { get { return LoaderTextConfig.LoaderText02; } }
        public static string Updating { get { return LoaderTextConfig.LoaderText03; } }
        public static string Verifying { get { return LoaderTextConfig.LoaderText04; } }
        public static string FileListError { get { return LoaderTextConfig.LoaderText05; } }
        public static string IndexError { get { return LoaderTextConfig.LoaderText06; } }
        public static string IndexDownloadError { get { return LoaderTextConfig.LoaderText07; } }
        public static string LoadingIndex { get { return LoaderTextConfig.LoaderText08; } }
        public static string LoadingData { get { return LoaderTextConfig.LoaderText09; } }
        public static string DataError { get { return LoaderTextConfig.LoaderText10; } }
        public static string LoadingLocalBundles { get { return LoaderTextConfig.LoaderText11; } }
        public static string DownloadingAll { get { return LoaderTextConfig.LoaderText12; } }
        public static string DownloadingOneFile { get { return LoaderTextConfig.LoaderText13; } }

        // "<text> (<position>/<total>)".
        public static string Counted(string text, int position, int total)
        {
            return string.Format(CultureInfo.InvariantCulture, "{0} ({1}/{2})", text, position, total);
        }
    }
}
