#!/usr/bin/env perl
# check_sound_groups.pl CLIPS: every sound group that the sources name has a clip in the folder CLIPS.
# A misspelt group would only be silent. A name counts when it is handed to a function that plays a group, however
# indirectly, or given to a variable called "sound", "...Sound" or "...SOUND".
use strict;
use warnings;
use File::Basename;
use File::Find;

my %exists = map { basename($_) =~ s/(_[^_]*)?\.\w+$//r => 1 } glob("'$ARGV[0]'/*");
my %sources;
find(sub { local (@ARGV, $/) = $_; $sources{$File::Find::name} = <> if -f && /\.(cpp|h)$/ }, dirname(__FILE__) . "/../src");

# The functions that play a group, each with the number of arguments before the name. Whichever hands a string
# parameter to one of them, or to a member called "sound", is one too.
my %players = (PlayRandomSound => 0, PlayAtCamera => 0, sound => 0);
sub UpToTheName { join "|", map { "\\b$_\\((?:[^,;]*,){$players{$_}}" } keys %players }

my $string = qr/(?:const )?(?:std::string(?:_view|&)?|char\*)/;
for (my $known = 0; $known != keys %players;) {
    $known = keys %players;
    my $call = UpToTheName();
    for (values %sources) {
        while (/(\w+)(?: = \[[^\]]*\])?\(([^()]*?)$string (\w+)(?=([^;]*?\{.*?\n *\};?\n))/gs) {
            my ($function, $before, $parameter, $body) = ($1, $2, $3, $4);
            $players{$function} = $before =~ tr/,// if $body =~ /(?:$call)\s*(?:std::move\()?$parameter\b/;
        }
    }
}

my $call = UpToTheName();
my (%named, $isMissing);
for my $file (sort keys %sources) {
    for my $place ($sources{$file} =~ /(?:$call|\b(?:sound|\w+Sound|\w*SOUND) = )([^,;]*)/g) {
        for my $group ($place =~ /"([^"]+)"/g) {
            $named{$group} = 1;
            next if $exists{$group};
            print "$file: there is no sound group \"$group\"\n";
            $isMissing = 1;
        }
    }
}
print join(" ", sort keys %named), "\n";
die "The sources name no sound at all, so this check no longer finds them\n" unless %named;
exit($isMissing ? 1 : 0);
